#pragma once
// Exceptions of the engine host. EngineException marks a broken rule of the
// scene graph (its message names the object); SceneDocumentError a scene or
// template document that cannot be read (its message names the file and the
// object or field).

#include <stdexcept>
#include <string>

namespace platform::engine {

class EngineException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class SceneDocumentError : public std::runtime_error {
public:
    SceneDocumentError(std::string file, std::string where, const std::string& problem)
        : std::runtime_error(Compose(file, where, problem)), _file(std::move(file)), _where(std::move(where)) {}
    const std::string& file() const { return _file; }
    // The object path ("Canvas/Panel") and field the problem is in, may be empty.
    const std::string& where() const { return _where; }

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& problem) {
        return file + (where.empty() ? std::string() : ": " + where) + ": " + problem;
    }
    std::string _file;
    std::string _where;
};

}  // namespace platform::engine
