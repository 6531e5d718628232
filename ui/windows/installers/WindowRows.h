#pragma once
// The rows of the window installers' tables. A row is one window: the
// settings field that holds its template reference, its parent path under
// the context's canvas and its binder (BindWindowRow<T>, or a function of its
// own that binds the window's extras after it). Rows bind in table order, so
// a base window class is listed, and so registered, before its derived
// classes. An empty template reference binds no window of that row (tests
// install the installers without any). Adding a window is adding a field
// to the installer's settings record and a row to its table.

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <cstddef>
#include <string>

namespace ui {

// The object at `path` under the context's canvas; nullptr when the context
// has no such canvas (tests); a canvas without the path throws DiException.
using WindowParentLookup = platform::engine::SceneObject* (*)(platform::di::DiContainer& container, const std::string& path,
                                                             const std::string& installer);

struct WindowPlacement {
    std::string Installer;
    WindowParentLookup Lookup = nullptr;
    std::string ParentPath;
};

// The window binding: TWindow with its interfaces and itself, single, made
// when the context is built from a new copy of its template under its parent.
template <class TWindow>
void BindWindowRow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                   const WindowPlacement& placement) {
    c.Bind<TWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(windowTemplate)
        .UnderTransform([placement](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            return placement.Lookup(container, placement.ParentPath, placement.Installer);
        })
        .AsSingle()
        .NonLazy();
}

template <class TSettings>
struct WindowRow {
    std::string TSettings::*Template = nullptr;
    const char* ParentPath = "";
    void (*Bind)(platform::di::DiContainer&, const platform::engine::Template&, const WindowPlacement&) = nullptr;
};

template <class TSettings, std::size_t N>
void BindWindowRows(platform::di::DiContainer& c, const TSettings& settings, const WindowRow<TSettings> (&rows)[N],
                    const std::string& installer, WindowParentLookup lookup) {
    for (const WindowRow<TSettings>& row : rows) {
        const std::string& templateName = settings.*row.Template;
        if (templateName.empty()) continue;
        row.Bind(c, platform::engine::Template::Load(templateName), WindowPlacement{installer, lookup, row.ParentPath});
    }
}

}  // namespace ui
