#pragma once
// The title menu's question box.

#include <functional>
#include <string>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"

/// A question put to the player over a dimmed screen: the confirm picture at the centre of the screen carrying a
/// grey, outlined text and, for a question, a Yes and a No button; a note has no buttons. It is window-sized and
/// comes hidden; popUp shows it, the picture growing from half its size. The exit dialog and both reset questions
/// are question boxes, and so is the note that the game data has been erased.
class QuestionBox : public engine::Layer {
public:
    /// The veil over the screen behind the picture.
    static constexpr uint8_t DIM_ALPHA = 224;
    /// How long the picture takes to grow, seconds.
    static constexpr float GROW_SECONDS = 0.25f;

    /// A question with Yes and No; its text stands `raise` points above the picture's centre.
    static engine::Ref<QuestionBox> createQuestion(const std::string& text, float raise, std::function<void()> yes,
                                                   std::function<void()> no);
    /// A note without buttons, its text `fontSize` points high at the picture's centre.
    static engine::Ref<QuestionBox> createNote(const std::string& text, float fontSize);

    /// Shows the dim and the picture, which grows from half to full size over 0.25 s, overshooting a little.
    void popUp();

    engine::LayerColor* getDim() const { return dim_.get(); }
    /// The confirm picture, parent of the text and the buttons.
    engine::Sprite* getBox() const { return box_.get(); }
    engine::Label* getText() const { return text_.get(); }
    /// Null on a note.
    engine::MenuItem* getYesItem() const { return yes_.get(); }
    engine::MenuItem* getNoItem() const { return no_.get(); }

private:
    bool initWithText(const std::string& text, float fontSize, float raise);
    void addAnswers(std::function<void()> yes, std::function<void()> no);

    engine::Ref<engine::LayerColor> dim_;
    engine::Ref<engine::Sprite> box_;
    engine::Ref<engine::Label> text_;
    engine::Ref<engine::MenuItem> yes_, no_;
};
