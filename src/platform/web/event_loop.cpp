/*
 * Passes numbered page events to their listeners and runs deferred work between them. Run() first
 * does the deferred work and the paints, then waits, and gives the number to Handle(), which
 * ignores it unless its layer is on top. A listener may call Run() again, so afterEvent_ is a
 * stack: a permanent first list, and above it one list for each event in progress.
 */
#include "platform/web/event_loop.h"

#include <algorithm>
#include <utility>

#include "platform/web/page_functions.h"

namespace platform::web {

int EventLoop::OpenLayer()
{
    layers_.push_back(++lastLayer_);
    return lastLayer_;
}

void EventLoop::CloseLayer(int layer)
{
    std::erase(layers_, layer);
    std::erase_if(listeners_, [layer](const auto& entry) { return entry.second.layer == layer; });
}

bool EventLoop::IsTop(int layer) const
{
    return !layers_.empty() && layers_.back() == layer;
}

int EventLoop::AddListener(int layer, Action action)
{
    listeners_.emplace(++lastListener_, Listener{layer, std::move(action)});
    return lastListener_;
}

void EventLoop::Run(const std::function<bool()>& ended)
{
    while (!ended()) {
        RunBeforeWaiting();
        // The work just done may have ended this run; without the second test it would wait for
        // one more event.
        if (ended())
            return;
        Handle(trasol_page_wait());
    }
}

void EventLoop::SchedulePaint(const void* key, Action paint)
{
    paints_[key] = std::move(paint);
}

void EventLoop::CancelPaint(const void* key)
{
    paints_.erase(key);
}

void EventLoop::AfterEvent(Action action)
{
    afterEvent_.back().push_back(std::move(action));
}

void EventLoop::Handle(int listener)
{
    const auto found = listeners_.find(listener);
    if (found == listeners_.end() || !IsTop(found->second.layer))
        return;
    const Action action = found->second.action;  // the listener may close its own layer
    afterEvent_.emplace_back();
    action();
    // Taken off the stack before it runs, so an action that calls AfterEvent() adds to the
    // enclosing list, not to the one being walked.
    const std::vector<Action> after = std::move(afterEvent_.back());
    afterEvent_.pop_back();
    for (const Action& run : after)
        run();
}

void EventLoop::RunBeforeWaiting()
{
    const std::vector<Action> after = std::exchange(afterEvent_.front(), {});
    for (const Action& run : after)
        run();
    // A paint may ask for another (a chart whose drawing invalidates it): that one waits for the next round.
    const std::map<const void*, Action> paints = std::exchange(paints_, {});
    for (const auto& [key, paint] : paints)
        paint();
}

}  // namespace platform::web
