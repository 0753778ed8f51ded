/*
 * Registers the interface's component types with a type registry, in groups for canvases,
 * graphics, layouts and controls.
 */
#include "Engine/UI/InterfaceTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasHitTester.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/DissolveEffect.h"
#include "Engine/UI/FitToContent.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InterfaceParticles.h"
#include "Engine/UI/LineLayout.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/ShineEffect.h"

namespace Vesperlock::Engine {

// A new component of the interface has to be added here to be registered with the rest. Only
// concrete types are listed: Graphic and Layout have pure virtual methods, and LineLayout's
// constructor is protected, so RowLayout and ColumnLayout stand for it.
void AddInterfaceTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, CanvasHitTester, CanvasGroup, RectMask>();
    types.Add<Image, RawImage, InterfaceParticles, DissolveEffect, ShineEffect>();
    types.Add<RowLayout, ColumnLayout, GridLayout, FitToContent>();
    types.Add<Button, ScrollView>();
}

} // namespace Vesperlock::Engine
