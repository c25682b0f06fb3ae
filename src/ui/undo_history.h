#pragma once

// The states something has been in, to go back and forth through them with undo and redo. Each change
// records the state it started from; a change that carries on the one before (more keys typed into the
// same field, a drag going on) records nothing more, so that one undo takes the whole of it back. Undo
// and redo swap the current state with the nearest one recorded on their side; a new change forgets what
// was undone.

#include <optional>
#include <utility>
#include <vector>

template <class State, class Gesture>
class UndoHistory {
public:
    // Before a change from `before`: a step of its own, unless `gesture` continues the last change's
    // gesture. A change without a gesture is always a step of its own.
    void Record(const State& before, const std::optional<Gesture>& gesture)
    {
        if (gesture && gesture == lastGesture_)
            return;
        earlier_.push_back(before);
        later_.clear();
        lastGesture_ = gesture;
    }

    // The next change is a step of its own, whatever its gesture.
    void EndGesture() { lastGesture_.reset(); }

    // Puts the state before the last step into `current`, and keeps `current` for Redo(); false when
    // there is nothing to undo.
    bool Undo(State& current) { return Swap(earlier_, later_, current); }
    // Takes back the last Undo() the same way; false when there is nothing to redo.
    bool Redo(State& current) { return Swap(later_, earlier_, current); }

private:
    bool Swap(std::vector<State>& from, std::vector<State>& to, State& current)
    {
        lastGesture_.reset();
        if (from.empty())
            return false;
        to.push_back(std::move(current));
        current = std::move(from.back());
        from.pop_back();
        return true;
    }

    std::vector<State> earlier_;  // the states before each step, the last step's last
    std::vector<State> later_;  // the states undone, the last undone last
    std::optional<Gesture> lastGesture_;
};
