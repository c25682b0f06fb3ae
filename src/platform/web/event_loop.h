#pragma once

#include <functional>
#include <map>
#include <vector>

namespace platform::web {

// The modal runs of the page. The windows on screen lie in layers, the last one opened on top, and only
// the top layer hears the user: an event of a layer below, queued before that layer was covered (the
// second click of a double click that opened a dialog, keys pressed while it opened), is dropped, as a
// modal window blocks the input of the windows under it.
//
// Each modal run waits in Run() for the events the page queues and handles them one at a time; a
// listener that opens another window runs a nested Run() for it, which returns when that window ends.
class EventLoop {
public:
    using Action = std::function<void()>;

    // Puts a new layer on top of the others and returns its number.
    int OpenLayer();
    // Takes the layer away with its listeners; the one below is on top again.
    void CloseLayer(int layer);
    bool IsTop(int layer) const;

    // Makes `action` the listener of an event of `layer` and returns the listener's number, which
    // Element::Listen() queues when the event happens.
    int AddListener(int layer, Action action);

    // Handles events until `ended` returns true, checked before each wait.
    void Run(const std::function<bool()>& ended);

    // Has `paint` run before the page is waited on next, once however often it is asked for under the
    // same `key`; CancelPaint() takes it back.
    void SchedulePaint(const void* key, Action paint);
    void CancelPaint(const void* key);

    // Runs `action` once the event being handled now has been handled, its listener and all it did
    // included; outside of any event, before the page is waited on next.
    void AfterEvent(Action action);

private:
    struct Listener {
        int layer;
        Action action;
    };

    void Handle(int listener);
    void RunBeforeWaiting();

    std::vector<int> layers_;  // bottom first
    int lastLayer_ = 0;
    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
    std::map<const void*, Action> paints_;
    std::vector<std::vector<Action>> afterEvent_ = {{}};  // per event being handled, outside of any first
};

}  // namespace platform::web
