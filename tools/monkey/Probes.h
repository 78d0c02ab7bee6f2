#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Simulator;

// Places a tap must answer on whatever screen runs: the settings button of
// an experiment, the title's sound switch, level select's arrows, a
// dialog's way out. The monkey taps them now and then (its probes), and its
// progress rule fails a run in which such taps go unanswered too long. Both
// read the places from here, so a probe is an ordinary tap: a replay of it
// is judged the same.
namespace monkey {

struct AnsweringPlace {
    std::string node;  // the node's name
    zv::Rect box;      // where it shows, design coordinates
    // The place whose tap undoes this one's (itself for a switch, empty for
    // none), and how long this one's answer takes before that tap can undo
    // it: a probe leaves the screen as it found it.
    std::string undoneBy;
    double settles = 0;
    // A node that starts to move when it answers, for a place that answers
    // without a sound or any other event; empty for the others.
    std::string moves;

    [[nodiscard]] zv::Vec2 middle() const {
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
    // The middle half of its box, where a tap answers even while the node
    // is squeezed by a press.
    [[nodiscard]] bool surelyHit(zv::Vec2 design) const;
};

// The places that must answer a tap on the running screen now: the first
// one of them within reach (what a dialog covers is not), and the place
// that undoes its answer. None during a fade (touches are held back) or
// when none shows inside the window.
std::vector<AnsweringPlace> answeringPlaces(const Simulator& sim);

// How a tap on a place is answered: the events logged since `eventsBefore`
// and the running actions of its moving node, `movesBefore` at the tap.
struct AnswerWatch {
    AnsweringPlace place;
    size_t eventsBefore = 0;
    int movesBefore = 0;
};
AnswerWatch watchAnswer(const Simulator& sim, const AnsweringPlace& place);
bool answered(const Simulator& sim, const AnswerWatch& watch);

// The place of that name among the places that must answer now.
std::optional<AnsweringPlace> answeringPlace(const Simulator& sim, const std::string& node);

}  // namespace monkey
