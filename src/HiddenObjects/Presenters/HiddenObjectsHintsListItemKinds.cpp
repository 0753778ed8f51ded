/*
 * Draws a search list slot in four ways: as a picture, a fitted outline, a translated name or a
 * shuffled name. Each override calls the base first, which publishes the slot's position and
 * tutorial anchor, and then fills its own view. Data is null when a slot is being freed; the view
 * then keeps its old content, which is hidden by that time.
 */
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemKinds.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Image.h"
#include "HiddenObjects/Data/HiddenObjectData.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// The side of the square that an outline is fitted into.
constexpr float ShapeBox = 100;

} // namespace

void HiddenObjectsHintsListSampleItemPresenter::Describe(
    Engine::Schema<HiddenObjectsHintsListSampleItemPresenter>& schema) {
    // The base's fields have to be described too, or the slot would have no canvas group to fade.
    schema.Base<HiddenObjectsHintsListItemPresenter>();
    schema.Field("view", &HiddenObjectsHintsListSampleItemPresenter::_view);
}

void HiddenObjectsHintsListSampleItemPresenter::OnDataChanged() {
    HiddenObjectsHintsListItemPresenter::OnDataChanged();
    if (const HiddenObjectData* data = Data()) {
        _view->SetSprite(data->ShapeSprite);
    }
}

void HiddenObjectsHintsListShapeItemPresenter::Describe(
    Engine::Schema<HiddenObjectsHintsListShapeItemPresenter>& schema) {
    schema.Base<HiddenObjectsHintsListItemPresenter>();
    schema.Field("view", &HiddenObjectsHintsListShapeItemPresenter::_view);
}

void HiddenObjectsHintsListShapeItemPresenter::OnDataChanged() {
    HiddenObjectsHintsListItemPresenter::OnDataChanged();
    const HiddenObjectData* data = Data();
    if (data == nullptr) {
        return;
    }
    _view->SetSprite(data->ShapeSprite);
    // The longer side becomes 100 and the other follows the ratio: 200 by 100 pixels gives 100 by
    // 50, and 50 by 100 gives 50 by 100.
    const Vector2 pixels = data->ShapeSprite->PixelSize();
    const float ratio = pixels.x / pixels.y;
    const Vector2 size = ratio >= 1 ? Vector2(ShapeBox, ShapeBox / ratio) : Vector2(ShapeBox * ratio, ShapeBox);
    auto& rect = Engine::RectTransform::Of(_view->Owner());
    rect.SetSize(size);
    // Half the width to the right, so with a centred pivot the left edge stays on the anchor for
    // wide and narrow outlines alike.
    rect.SetAnchoredPosition({size.x * 0.5f, 0});
}

void HiddenObjectsHintsListTextItemPresenter::Describe(
    Engine::Schema<HiddenObjectsHintsListTextItemPresenter>& schema) {
    schema.Base<HiddenObjectsHintsListItemPresenter>();
    schema.Field("label", &HiddenObjectsHintsListTextItemPresenter::_label);
}

void HiddenObjectsHintsListTextItemPresenter::OnDataChanged() {
    HiddenObjectsHintsListItemPresenter::OnDataChanged();
    if (const HiddenObjectData* data = Data()) {
        _label->SetText(Engine::Localization::Translate(data->Name()));
    }
}

void HiddenObjectsHintsListShuffledTextItemPresenter::Describe(
    Engine::Schema<HiddenObjectsHintsListShuffledTextItemPresenter>& schema) {
    schema.Base<HiddenObjectsHintsListItemPresenter>();
    schema.Field("label", &HiddenObjectsHintsListShuffledTextItemPresenter::_label);
}

void HiddenObjectsHintsListShuffledTextItemPresenter::OnDataChanged() {
    HiddenObjectsHintsListItemPresenter::OnDataChanged();
    if (const HiddenObjectData* data = Data()) {
        _label->SetText(ShuffleText(Engine::Localization::Translate(data->Name())));
    }
}

// Splits at spaces and shuffles within each word, so word lengths and order survive. An empty text
// gives a single space, and doubled spaces are kept, as the empty word between them is written
// too.
std::string HiddenObjectsHintsListShuffledTextItemPresenter::ShuffleText(std::string_view text) {
    // The buffer is a member and still holds the previous result.
    _stringBuilder.clear();
    auto& random = Engine::Random::Shared();
    const std::u32string characters = Engine::DecodeUtf8(text);
    std::u32string_view rest = characters;
    while (true) {
        // For the last word find gives npos, which the minimum turns into the end of the text.
        const size_t end = std::min(rest.find(U' '), rest.size());
        std::u32string word(rest.substr(0, end));
        const int length = static_cast<int>(word.size());
        // Every letter trades places with a random one of the same word. A word can come out
        // unchanged, and one of a single letter must.
        for (int j = 0; j < length; ++j) {
            if (const int k = random.Range(0, length); k != j) {
                std::swap(word[j], word[k]);
            }
        }
        _stringBuilder += word;
        _stringBuilder += U' ';
        if (end == rest.size()) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return Engine::EncodeUtf8(_stringBuilder);
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
