// Moving into a place with 進, through the whole engine and the starter dictionary. After a verb of
// motion 進 is "into": a person or an animal that runs, swims, flies or walks into a place does so
// itself (老鼠跑進洞裡 "Mouse runs in hole", no "Mouse is run in hole"), while a thing that cannot
// move alone undergoes the verb (車開進車庫 "Car is driven into garage"). With no verb before it 進 is
// the verb "enter" (水進河裡 "Water enters river", no "Water is in river"). Swept over subjects,
// verbs and places, said, with 也 and 了, and asked, in both modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/english-words/starter_engine.h"

namespace talmo {
namespace {

using sweeps::Expected;

class MovingInto : public sweeps::ModeSweep {};

struct Word {
    const char* written;
    const char* english;
};

const Word places[] = {{"洞裡", "hole"}, {"房間", "room"}, {"網裡", "net"}, {"河裡", "river"}};

// The sentence of a subject and what follows it, said, with 也 or 了, and asked.
std::vector<std::string> framed(const std::string& subject, const std::string& rest) {
    return {
        subject + rest + ".", subject + "也" + rest + ".", subject + rest + "了.", subject + rest + "嗎?"};
}

TEST_P(MovingInto, ALivingThingMovesItselfIntoAPlace) {
    const Word movers[] = {{"他", "he"},
                           {"我們", "we"},
                           {"老鼠", "mouse"},
                           {"狗", "dog"},
                           {"魚", "fish"},
                           {"鳥", "bird"},
                           {"小貓", "kitten"}};
    const Word verbs[] = {{"跑", "run"}, {"游", "swim"}, {"飛", "fl"}, {"走", "walk"}};
    std::vector<Expected> sentences;
    for (const Word& mover : movers)
        for (const Word& verb : verbs)
            for (const Word& place : places)
                for (const std::string& sentence :
                     framed(mover.written, std::string(verb.written) + "進" + place.written))
                    sentences.push_back({sentence,
                                         {mover.english, verb.english, place.english},
                                         "\\b(is|are|be|been) (run|swum|flown|walked)\\b|\\benter"});
    sweep(sentences);
}

TEST_P(MovingInto, 進WithNoVerbBeforeItEnters) {
    const Word subjects[] = {
        {"水", "water"}, {"老鼠", "mouse"}, {"他", "he"}, {"車", "car"}, {"水流", "river"}};
    std::vector<Expected> sentences;
    for (const Word& subject : subjects)
        for (const Word& place : places)
            for (const std::string& sentence : framed(subject.written, std::string("進") + place.written))
                sentences.push_back(
                    {sentence, {subject.english, "enter", place.english}, "\\b(is|are) in\\b"});
    sweep(sentences);
}

// What the verb does to a thing that cannot move alone, and the place a person takes a thing
// into, keep their English.
TEST_P(MovingInto, AThingMovedAndAThingTakenKeepTheirPlace) {
    sweep({
        {"車開進車庫.", {"car is driven into garage"}, ""},
        {"我們也把球拿進房間.", {"we also take ball into room"}, "enter"},
        {"他把書放進房間.", {"he puts book into room"}, "enter"},
        {"他跑進房間.", {"he runs into room"}, "enter"},
    });
}

INSTANTIATE_TEST_SUITE_P(Sweep, MovingInto, ::testing::ValuesIn(sweeps::both_modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talmo
