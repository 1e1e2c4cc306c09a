#pragma once
// The UI layer in one include: rect transforms, canvases and groups, the
// widgets, layout, the pointer event system and the test driver. Nothing is
// drawn headless: widgets hold the state a renderer would read.
#include "engine/app/Screen.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UITest.h"
