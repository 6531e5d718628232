#pragma once
// A full-screen transition the TransitionManager plays: Start once when it
// becomes the head of the queue, Update every frame until it returns true
// (ended), then Stop.

namespace app {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // True when the transition has ended.
    virtual bool Update() = 0;

protected:
    ITransition() = default;
    ITransition(const ITransition&) = default;
    ITransition& operator=(const ITransition&) = default;
};

}  // namespace app
