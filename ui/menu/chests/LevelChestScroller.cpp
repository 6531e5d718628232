/*
 * Shows level chests as a horizontal strip inside a host window, with spacers between the cards
 * that widen near the middle of the screen. Show sets the borders, LayOut fills the strip from two
 * pools, and GapLayout measures the spacers and sets their widths, then again as the strip
 * scrolls. LateUpdate runs Snap, which moves the content to a card position once nothing touches
 * the screen. The two share _isDirty: GapLayout sets it and then does nothing until Snap clears
 * it. Hide gives the pooled items back and returns the window to its first parent.
 */
#include "ui/menu/chests/LevelChestScroller.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/flow/GameManager.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>

namespace ui {

void LevelChestScroller::Construct(WindowManager& windowManager, meta::ChestManager* chestManager,
                                   platform::di::Lazy<UILevelChest::Pool> chestPool,
                                   platform::di::Lazy<LevelChestSpace::Pool> spacePool, app::IGameStateSource* gameManager,
                                   app::InterfaceCamera* cameraManager) {
    windowManager.RegisterWindow(*this);
    _chestManager = chestManager;
    // The pools stay lazy because their items are placed under this scroller's content, which is
    // found by resolving the scroller; asking for them here would need it before it is made.
    _chestPool = chestPool;
    _spacePool = spacePool;
    _gameManager = gameManager;
    _cameraManager = cameraManager;
    // Remembered before a Show moves the window, so that Hide can put it back.
    _initParent = gameObject().parent();
    _windowRect = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>([](const app::GameStateChangedSignalPtr&) {});
    }
}

void LevelChestScroller::Show(std::vector<std::any> args) {
    // Refused before anything changes.
    if (args.empty()) throw std::bad_any_cast();
    // Copied out before args is moved into the base call. An argument of another type throws here,
    // while the window is still unchanged.
    const LevelChestScrollerParam param = std::any_cast<LevelChestScrollerParam>(args.front());
    BaseWindow::Show(std::move(args));
    if (auto* fitter = ContentSizeFitter.Get()) fitter->SetEnabled(true);
    _param = param;
    if (_param.Window != nullptr) {
        platform::engine::SceneObject& host = _param.Window->gameObject();
        gameObject().SetParent(&host, true);
        gameObject().SetSiblingIndex(0);
        transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        transform().SetPosition(host.transform().position());
    }
    const float w = _param.Canvas != nullptr ? _param.Canvas->GetCanvasSize().x : 0.0f;
    _initSize = 0.0f;
    _sizeElement = kSizeElement;
    // The inner borders lie kBorder to either side of the middle, and the outer ones a further
    // kSizeElement out.
    _centerScreen = w * 0.5f;
    _rightBorder = _centerScreen + kBorder;
    _leftBorder = _centerScreen - kBorder;
    _rightBorderWithElement = _centerScreen + kBorder + kSizeElement;
    _leftBorderWithElement = _centerScreen - kBorder - kSizeElement;
    LayOut(_chestManager != nullptr ? _chestManager->GetLevelChestLevels(kChestCount) : std::vector<int>{});
    if (auto* left = _leftSpacePanel.Get()) left->SetSizeDelta({_leftBorderWithElement, left->sizeDelta().y});
    if (auto* right = _rightSpacePanel.Get()) {
        const float height = _leftSpacePanel.Get() != nullptr ? _leftSpacePanel.Get()->sizeDelta().y : right->sizeDelta().y;
        // Comes to the same width as the left panel: w less the right outer border is w / 2 -
        // kBorder - kSizeElement, which is the left outer border.
        right->SetSizeDelta({w - _rightBorderWithElement, height});
    }
    platform::ui::ScrollRect* scroll = _contentRect.Get();
    // Dropped before the strip is moved to its start, so that the move does not reach GapLayout
    // through an old handler. The layout is run by hand and the handler is added after it.
    _valueChanged.Reset();
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(0.0f);
    GapLayout();
    if (scroll != nullptr) _valueChanged = scroll->onValueChanged().Add([this](float) { GapLayout(); });
    // GapLayout can return early without recording the position, so it is recorded here too.
    if (_content.Get() != nullptr) {
        const auto position = _content.Get()->transform().position();
        _prev = {position.x, position.y};
    }
}

// Walks the levels from last to first and puts each item at sibling index 1, which pushes the
// earlier ones to the right. Levels 10, 20, 30 are placed as 30, spacer, 20, spacer, 10 and so
// read 10, spacer, 20, spacer, 30 after the child at index 0.
void LevelChestScroller::LayOut(const std::vector<int>& levels) {
    const std::size_t n = levels.size();
    // A show without a hide before it starts from no spacers.
    for (LevelChestSpace* space : _spaces) _spacePool->Despawn(space);
    _spaces.clear();
    // Cards left from an earlier show are reused; only the surplus goes back to the pool.
    while (_itemsLevelChest.size() > n) {
        _chestPool->Despawn(_itemsLevelChest.back());
        _itemsLevelChest.pop_back();
    }
    platform::engine::SceneObject* content = _content.Get() != nullptr ? &_content.Get()->gameObject() : nullptr;
    const std::size_t kept = _itemsLevelChest.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int level = levels[n - 1 - i];
        UILevelChest* card = nullptr;
        if (i < kept) {
            card = _itemsLevelChest[i];
            card->Reinitialize(level);
        } else {
            card = _chestPool->Spawn(level);
            _itemsLevelChest.push_back(card);
        }
        if (content != nullptr) {
            card->gameObject().SetParent(content, false);
            card->gameObject().SetSiblingIndex(1);
        }
        // The last card placed is the leftmost and gets no spacer, so n cards have n - 1 spacers.
        if (i + 1 == n) break;
        LevelChestSpace* space = _spacePool->Spawn();
        if (content != nullptr) {
            space->gameObject().SetParent(content, false);
            space->gameObject().SetSiblingIndex(1);
        }
        _spaces.push_back(space);
        space->gameObject().SetName("space " + std::to_string(_spaces.size()));
    }
    // Puts the cards in ascending level order, which lets GetAvailableChest find the lowest one
    // first.
    std::stable_sort(_itemsLevelChest.begin(), _itemsLevelChest.end(),
                     [](const UILevelChest* a, const UILevelChest* b) { return a->Level < b->Level; });
    // The spacers were made from right to left, and GapWidths needs them from left to right. Their
    // names keep the order of making, so "space 1" is the rightmost.
    std::reverse(_spaces.begin(), _spaces.end());
}

// Gives the spacer's x in canvas units. In the menu the world x is scaled as it is; in other
// states the interface camera, where there is one, first turns it into a screen x. An x of 540 on
// a screen 1080 wide with a canvas of 720 gives 360. The screen width must not be zero, which
// GapLayout checks.
float LevelChestScroller::SpacerX(const LevelChestSpace& space, float canvasWidth, float screenWidth) const {
    const platform::engine::Vector3 world = space.transform().position();
    float x = world.x;
    const bool menu = _gameManager == nullptr || _gameManager->GetCurrentState() == save::GameState::Menu;
    if (!menu && _cameraManager != nullptr) {
        app::CameraView* view = _cameraManager->GetView();
        platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
        if (camera != nullptr) x = camera->WorldToScreenPoint(world).x;
    }
    return x * (canvasWidth / screenWidth);
}

void LevelChestScroller::GapLayout() {
    // One layout for each time Snap clears the flag; scroll events in between are ignored.
    if (_isDirty) return;
    const float screenWidth = static_cast<float>(platform::engine::Screen::width());
    // Minimised: no screen to measure against.
    if (screenWidth <= 0.0f) return;
    auto* fitter = ContentSizeFitter.Get();
    // Switched off while the widths change and on again afterwards, so that it does not fit the
    // content to a half-changed set.
    if (fitter != nullptr) fitter->SetEnabled(false);
    const float canvasWidth = _param.Canvas != nullptr ? _param.Canvas->GetCanvasSize().x : 0.0f;
    _gapXs.resize(_spaces.size());
    _gapWidths.resize(_spaces.size());
    // All positions are read before a width is written, because resizing one spacer can shift the
    // others.
    for (std::size_t i = 0; i < _spaces.size(); ++i) _gapXs[i] = SpacerX(*_spaces[i], canvasWidth, screenWidth);
    GapWidths({_leftBorder, _rightBorder, _sizeElement, _leftBorderWithElement, _rightBorderWithElement}, _gapXs, _gapWidths);
    for (std::size_t i = 0; i < _spaces.size(); ++i) _spaces[i]->SetWidth(_gapWidths[i] + _initSize);
    if (fitter != nullptr) fitter->SetEnabled(true);
    _isDirty = true;
    const float x = ContentX();
    // The move since the last layout: content that went from 100 to 80 moved left. An unchanged x
    // gives None, and Snap then has nothing to do.
    _direction = _prev.x > x ? EDirection::Left : (_prev.x < x ? EDirection::Right : EDirection::None);
    if (_content.Get() != nullptr) {
        const auto position = _content.Get()->transform().position();
        _prev = {position.x, position.y};
    }
}

// Takes the spacers' x from left to right and widens those between the outer borders. A spacer in
// the left zone leaves the rest of the inner width, p, to the next one in range, and after that
// pair the remaining spacers get 0. The worked numbers below use L = 400, R = 600, S = 100, LE =
// 300 and RE = 700.
void LevelChestScroller::GapWidths(const GapBorders& b, std::span<const float> xs, std::span<float> widths) {
    const float L = b.Left, R = b.Right, S = b.Size, LE = b.LeftWithElement, RE = b.RightWithElement;
    bool done = false;
    bool pending = false;
    float p = 0.0f;
    for (std::size_t i = 0; i < xs.size() && i < widths.size(); ++i) {
        const float x = xs[i];
        float width = 0.0f;
        if (done) {
            width = 0.0f;
        } else if (x >= RE || x <= LE) {
            width = 0.0f;
            done = false;
        } else if (x > R) {
            done = pending;
            // With nothing pending the width shrinks evenly to 0 at the outer border: x = 650
            // gives 50.
            width = pending ? p : RE - x;
        } else if (x > L) {
            done = pending;
            // Falls from 200 at L to 100 at R, with 150 at x = 500, so it meets both neighbouring
            // zones without a jump. The branch implies R > L, so the division is by a positive
            // number.
            width = pending ? p : (R - L) - (x - L) + ((x - L) / (R - L)) * S;
        } else {
            // Takes the old value of pending: the first spacer in this zone keeps the pass open
            // for its neighbour, and a second one ends it.
            done = pending;
            pending = true;
            // Grows from 0 at LE to 200 at L: x = 350 gives 0.5 * 250 = 125.
            width = ((x - LE) / (L - LE)) * ((R - L) + (L - LE) - (x - LE));
            // The neighbour gets the other 75, so that the pair together fills the inner 200.
            p = (R - L) - width;
        }
        widths[i] = width;
    }
}

float LevelChestScroller::ContentX() const {
    return _content.Get() != nullptr ? _content.Get()->transform().position().x : 0.0f;
}

void LevelChestScroller::SetContentX(float x) {
    if (_content.Get() == nullptr) return;
    platform::engine::Transform& content = _content.Get()->transform();
    platform::engine::Vector3 position = content.position();
    position.x = x;
    content.SetPosition(position);
}

void LevelChestScroller::LateUpdate() {
    if (IsShowing()) Snap();
}

void LevelChestScroller::Snap() {
    // A layout has run since the last call, so this frame only clears the flag and does not move
    // the content.
    if (_isDirty) {
        _isDirty = false;
        return;
    }
    // A held mouse button counts as a touch only in the editor.
    const bool touching = platform::engine::Input::touchCount() > 0 ||
                          (platform::engine::Application::isEditor() && platform::engine::Input::GetMouseButton(0));
    if (touching || _direction == EDirection::None) return;
    const int s = static_cast<int>(kSizeElement);
    const int x = static_cast<int>(ContentX());
    // Integer division cuts toward zero. With s = 100 and x = -250, k is -2, so a move left aims
    // at -300 and a move right at -200, the card positions on either side.
    const int k = x / s;
    // The strip's ends: a target beyond them would never be reached.
    const int cards = static_cast<int>(_itemsLevelChest.size());
    const int leftEnd = 0;
    // Four cards with s = 100 end at -300. The max keeps an empty strip at 0; otherwise this bound
    // would lie above leftEnd, which std::clamp does not allow.
    const int rightEnd = -std::max(cards - 1, 0) * s;
    const auto clampTarget = [&](int target) { return std::clamp(target, rightEnd, leftEnd); };
    if (_direction == EDirection::Left) {
        const int target = clampTarget((k - 1) * s);
        // A step that would pass the target lands on it and ends the motion. Otherwise the content
        // moves by one step and the direction is left standing for a later call.
        if (x - static_cast<int>(kSnapStep) < target) {
            SetContentX(static_cast<float>(target));
            _direction = EDirection::None;
            if (target == (cards - 2) * s) {
                if (auto* scroll = _contentRect.Get()) scroll->SetHorizontalNormalizedPosition(1.0f);
            }
        } else {
            SetContentX(ContentX() - kSnapStep);
        }
    } else if (_direction == EDirection::Right) {
        const int target = clampTarget(k * s);
        if (x + static_cast<int>(kSnapStep) > target) {
            SetContentX(static_cast<float>(target));
            _direction = EDirection::None;
        } else {
            SetContentX(ContentX() + kSnapStep);
        }
    }
}

// Returns the lowest card that is due but not opened, or null. The card belongs to the pool, so
// the pointer must not be kept past Hide.
UILevelChest* LevelChestScroller::GetAvailableChest() const {
    for (UILevelChest* card : _itemsLevelChest) {
        if (card->IsNeedToBeOpened() && !card->IsOpened()) return card;
    }
    return nullptr;
}

void LevelChestScroller::ReturnAll() {
    for (LevelChestSpace* space : _spaces) _spacePool->Despawn(space);
    _spaces.clear();
    for (UILevelChest* card : _itemsLevelChest) _chestPool->Despawn(card);
    // Both lists are emptied after the return, so a second call gives nothing back twice.
    _itemsLevelChest.clear();
}

void LevelChestScroller::Hide() {
    BaseWindow::Hide();
    // Dropped before the window moves and the spacers go back, so that a scroll event cannot start
    // a layout halfway through.
    _valueChanged.Reset();
    platform::engine::SceneObject* parent = _initParent.Get();
    gameObject().SetParent(parent, true);
    gameObject().SetSiblingIndex(0);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // If the first parent is gone, the window keeps its position.
    if (parent != nullptr) transform().SetPosition(parent->transform().position());
    ReturnAll();
}

void LevelChestScroller::OnDestroy() {
    // The scroll handler captures this window and must not outlive it.
    _valueChanged.Reset();
    _gameStateChanged = {};
    BaseWindow::OnDestroy();
}

void LevelChestScroller::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("ContentSizeFitter", ContentSizeFitter);
    fields.Field("_leftSpacePanel", _leftSpacePanel);
    fields.Field("_rightSpacePanel", _rightSpacePanel);
    fields.Field("_content", _content);
    fields.Field("_contentRect", _contentRect);
}

void LevelChestScrollerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<LevelChestScroller, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().ChestLevelScrollerPrefab))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            UIGlobalCanvas* canvas = container.TryResolve<UIGlobalCanvas>();
            // A container without the global canvas gives no parent, while a canvas that lacks the
            // windows path is an error.
            if (canvas == nullptr) return nullptr;
            platform::engine::SceneObject* parent = canvas->gameObject().Find(kWindowsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("LevelChestScrollerInstaller: UIGlobalCanvas has no \"") +
                                                kWindowsPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
    // Shared by both pools. Resolving the scroller here has it made before an item needs a place
    // in its content.
    const auto content = [](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
        platform::engine::SceneObject* found = container.Resolve<LevelChestScroller>().gameObject().Find(kContentPath);
        if (found == nullptr) {
            throw platform::di::DiException(std::string("LevelChestScrollerInstaller: the scroller has no \"") +
                                            kContentPath + "\"");
        }
        return found;
    };
    c.BindMemoryPool<UILevelChest::Pool>()
        .WithInitialSize(kPoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().UILevelChestItem))
        .UnderTransform(content);
    c.BindMemoryPool<LevelChestSpace::Pool>()
        .WithInitialSize(kPoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().UILevelChestSpace))
        .UnderTransform(content);
}

}  // namespace ui
