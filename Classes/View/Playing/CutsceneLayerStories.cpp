// The story's moments in battle: the hero's remark after the first wave, the mage's cry when he falls, the chat in a
// new world, the words after each boss, and the final story.

#include "Engine/text/Label.h"
#include "Helper/Helper.h"
#include "View/Playing/CutsceneLayer.h"

using engine::Label;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr bool FROM_LEFT = true;
constexpr bool FROM_RIGHT = false;
constexpr float STORY_OPENING_SECONDS = 0.5f;  // from the call to the first box of a dialogue

const char* const AFTER_WAVE_REMARKS[] = {
    "That's the wave? Sooo easy!",
    "Yeah, I can handle a lot more than that",
    "Eat the bullets, stupid monsters!!!",
};

struct Caption {
    const char* text;
    float fontSize;
    float below;    // points under three quarters of the screen's height, before it rises
    float shownAt;  // seconds from the start of the story
};

const Caption FINAL_CAPTIONS[] = {
    {"The evil monster was defeated.", 18, 50, 1.0f},
    {"But the power of the orb", 18, 80, 3.5f},
    {"will always be there.", 18, 110, 6.0f},
    {"It isn't over...", 16, 170, 10.0f},
};

const char* const CLOSING_NOTE =
    "Wow, you made it this far!\n"
    "The last boss was meant to be unbeatable,\n"
    "so we never expected to see you here.\n"
    "The real ending will come in an update,\n"
    "together with an endless mode.\n"
    "Until then, replay any day to collect gold!";

constexpr float CLOSING_NOTE_AT = 16.5f;
constexpr float CAPTIONS_FADE_AT = 15.0f;
constexpr float FINAL_STORY_SECONDS = 35.0f;
constexpr float RISE = 20;  // points an item of the final story rises as it comes into view

/// Brings an item of the final story into view at `at` seconds: it rises while it fades in.
void appear(Label* item, float at) {
    item->setOpacity(0);
    item->runAction(
        engine::sequence(engine::delay(at), engine::spawn(engine::moveBy(0.5f, {0, RISE}), engine::fadeIn(0.2f))));
}

}  // namespace

void CutsceneLayer::tell(std::vector<Beat> beats, std::function<void()> onDone) {
    // Built back to front: each beat is handed the beat after it as what to do once it is over.
    std::function<void()> next = std::move(onDone);
    for (auto beat = beats.rbegin(); beat != beats.rend(); ++beat) {
        if (auto* speech = std::get_if<Speech>(&*beat)) {
            next = [this, said = std::move(*speech), next] {
                showPersistentTextbox(said.speaker, {said.lines.begin(), said.lines.end()}, said.fromLeft, next);
            };
        } else {
            next = [this, interlude = std::get<Interlude>(std::move(*beat)), next] {
                if (interlude.action) interlude.action();
                runAction(engine::sequence(engine::delay(interlude.seconds), engine::call(next)));
            };
        }
    }
    runAction(engine::sequence(engine::delay(STORY_OPENING_SECONDS), engine::call(next)));
}

void CutsceneLayer::afterWave(std::function<void()> onDone, bool skip) {
    if (skip) {
        runAction(engine::call(std::move(onDone)));
        return;
    }
    const char* remark = AFTER_WAVE_REMARKS[Helper::random_index(int(std::size(AFTER_WAVE_REMARKS)))];
    showTextbox(CHATBOX_ASEP, remark, FROM_LEFT, std::move(onDone));
}

void CutsceneLayer::asepDeadAndEuisFeelLonely() { showTextbox(CHATBOX_EUIS, "NOOOOO!!!", FROM_LEFT, nullptr); }

void CutsceneLayer::movedToNewWorld(int, std::function<void()> onDone) {
    tell({Speech{CHATBOX_ASEP,
                 FROM_RIGHT,
                 {"Nah, I think we're save here", "Those monster will never chase us again right?"}},
          Speech{CHATBOX_EUIS,
                 FROM_LEFT,
                 {"What are you thinking?", "The monsters will always come to get this orb",
                  "You better prepare yourself!!!"}}},
         std::move(onDone));
}

void CutsceneLayer::bossDefeated(int, std::function<void()> first, std::function<void()> second) {
    tell({Speech{CHATBOX_BOSS,
                 FROM_RIGHT,
                 {"Argh...", "You can't beat me, that orb is mine", "Wait for my revenge. I'll be back!!!"}},
          Interlude{std::move(first), 1.0f},
          Speech{CHATBOX_ASEP,
                 FROM_LEFT,
                 {"Holy Cow!!!", "Where did he go?", "I think this place isn't save anymore",
                  "Let's move to another place"}},
          Speech{CHATBOX_EUIS,
                 FROM_RIGHT,
                 {"Yeah, better find another place", "Bring the orb with us, we must protect it",
                  "Don't let that evil monster use the power of the orb"}}},
         std::move(second));
}

void CutsceneLayer::finalBossDefeated1(std::function<void()> onDone) {
    tell({Speech{CHATBOX_BOSS, FROM_RIGHT, {"Argh...", "Wait for my revenge!!!"}},
          Speech{CHATBOX_EUIS, FROM_LEFT, {"Oh no...", "He will run again", "We must kill him ASAP", "Finish him!!!"}}},
         std::move(onDone));
}

void CutsceneLayer::finalBossDefeated2(std::function<void()> first, std::function<void()> second) {
    // The dark cover falls under the overlay's own boxes and over everything beneath the overlay, and stays.
    auto darken = [this, first = std::move(first)] {
        if (first) first();
        Ref<engine::LayerColor> cover =
            engine::LayerColor::create({16, 16, 16, 255}, getContentSize().width, getContentSize().height);
        cover->setOpacity(0);
        cover->runAction(engine::fadeIn(2.5f));
        addChild(cover, -1);
    };
    tell({Speech{CHATBOX_BOSS, FROM_RIGHT, {"Arrrrggghhh...", "Impossible...", "You can't beat me...", "....."}},
          Interlude{std::move(darken), 2.5f},
          Speech{CHATBOX_EUIS, FROM_LEFT, {"...", "......", "He's dead, right?", "......"}}},
         std::move(second));
}

void CutsceneLayer::finalStory(std::function<void()> onDone) {
    const engine::Size screen = getContentSize();
    for (const Caption& caption : FINAL_CAPTIONS) {
        Ref<Label> label = Label::createWithTTF(caption.text, FONT_SPEECH, caption.fontSize);
        label->setPosition(0.5f * screen.width, 0.75f * screen.height - caption.below);
        appear(label, caption.shownAt);
        label->runAction(engine::sequence(engine::delay(CAPTIONS_FADE_AT), engine::fadeOut(0.5f)));
        addChild(label);
    }
    Ref<Label> note = Label::createWithTTF(CLOSING_NOTE, FONT_SPEECH, 16);
    note->setHorizontalAlignment(engine::TextHAlignment::Left);
    note->setColor({255, 0, 0});
    note->setPosition(0.5f * screen.width, 0.5f * screen.height - 20);
    appear(note, CLOSING_NOTE_AT);
    addChild(note);
    runAction(engine::sequence(engine::delay(FINAL_STORY_SECONDS), engine::call(std::move(onDone))));
}
