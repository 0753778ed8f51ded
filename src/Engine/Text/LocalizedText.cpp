/*
 * While enabled, writes the text of its term into the TextBlock on the same object, at once and
 * again at each change of language.
 */
#include "Engine/Text/LocalizedText.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/TextBlock.h"

namespace Vesperlock::Engine {

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Term("term", &LocalizedText::_term);
}

void LocalizedText::OnEnable() {
    Localization::OnLanguageChanged().Add<&LocalizedText::Refresh>(this);
    // A language change while this was disabled went unheard, so the text is fetched anew here.
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::OnLanguageChanged().Remove<&LocalizedText::Refresh>(this);
}

void LocalizedText::Refresh() const {
    Owner().GetComponent<TextBlock>().SetText(Localization::Format(_term));
}

} // namespace Vesperlock::Engine
