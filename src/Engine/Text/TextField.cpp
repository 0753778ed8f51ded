/*
 * Turns taps and keystrokes into edits of a label, which holds the only copy of the text. A click
 * gives focus, and while it lasts each update hands the keystrokes to Apply, which edits and runs
 * the bound actions. ShowState brings caret and placeholder into line with focus and text.
 */
#include "Engine/Text/TextField.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Canvas.h"

#include <cmath>

namespace Vesperlock::Engine {
namespace {

constexpr double BlinkPeriod = 1;

double Elapsed() {
    return Application::Current().Clock().Elapsed;
}

} // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Field("label", &TextField::_label);
    schema.Field("placeholder", &TextField::_placeholder).Optional();
    schema.Field("maxLength", &TextField::_maxLength).AtLeast(1);
    schema.Field("onChange", &TextField::_onChange);
}

const std::string& TextField::Text() const {
    return _label->Text();
}

void TextField::SetText(std::string_view text) {
    _label->SetText(text);
    ShowState();
}

void TextField::OnEnable() {
    EventSystem::Current().OnFingerDown.Add<&TextField::OnFingerDown>(this);
    ShowState();
}

void TextField::OnDisable() {
    EventSystem::Current().OnFingerDown.Remove<&TextField::OnFingerDown>(this);
    // No more updates come once disabled, so the keyboard is given back here.
    SetFocus(false);
}

void TextField::OnUpdate() {
    if (!_hasFocus) {
        return;
    }
    if (const Canvas* canvas = Canvas::Of(Owner()); canvas == nullptr || !canvas->IsShown()) {
        SetFocus(false);
    }
    for (const Keystroke& keystroke : Input::Current().Keystrokes()) {
        // Tested for each keystroke, since Enter may end the focus midway; what follows it in the
        // same update is dropped.
        if (_hasFocus) {
            Apply(keystroke);
        }
    }
    // Needed at each update with focus, as the caret's blinking depends on the time.
    ShowState();
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
    SetFocus(true);
}

void TextField::OnFingerDown(SceneObject* touched) {
    // A touch on the field's own object or one below it finds this field and keeps the focus.
    if (touched == nullptr || touched->FindComponentInParents<TextField>() != this) {
        SetFocus(false);
    }
}

void TextField::SetFocus(bool focus) {
    // Every field hears every finger. Without this return, one at rest would withdraw the text
    // input that another field has asked for.
    if (focus == _hasFocus) {
        return;
    }
    _hasFocus = focus;
    _blinkStart = Elapsed();
    Input::Current().SetTextWanted(focus);
    ShowState();
}

void TextField::Apply(const Keystroke& keystroke) {
    // A copy, because Text returns a reference to the very string that the edit changes.
    const std::string before = Text();
    switch (keystroke.What) {
    case Keystroke::Kind::Text:
        // Each character is judged alone: with 14 of 16 taken, a keystroke of five adds at most
        // two. The actions still run once for the whole keystroke.
        for (const char32_t character : DecodeUtf8(keystroke.Text)) {
            Append(character);
        }
        break;
    case Keystroke::Kind::Backspace:
        EraseLast();
        break;
    case Keystroke::Kind::Enter:
        SetFocus(false);
        break;
    }
    _blinkStart = Elapsed();
    if (Text() != before) {
        for (const Binding& binding : _onChange) {
            binding.Invoke();
        }
    }
}

void TextField::Append(char32_t character) {
    // Decoded so that the limit counts characters and not bytes.
    const std::u32string characters = DecodeUtf8(Text());
    if (std::ssize(characters) >= _maxLength || IsControlCharacter(character) || !Font::AllCover(character)) {
        return;
    }
    _label->SetText(EncodeUtf8(characters + character));
    // Whether it fits is known only once it is laid out, so the character goes in first and is
    // taken back if the label overflows.
    if (_label->Overflows()) {
        EraseLast();
    }
}

void TextField::EraseLast() {
    if (std::u32string characters = DecodeUtf8(Text()); !characters.empty()) {
        characters.pop_back();
        _label->SetText(EncodeUtf8(characters));
    }
}

void TextField::ShowState() {
    _label->SetLiteral(true);
    // The caret shows in the first half of each period: 2.3 after the start it is on, at 2.7 off.
    // Restarting at a keystroke keeps it visible during typing.
    _label->SetCaretShown(_hasFocus && std::fmod(Elapsed() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2);
    if (_placeholder) {
        _placeholder->SetActive(!_hasFocus && Text().empty());
    }
}

} // namespace Vesperlock::Engine
