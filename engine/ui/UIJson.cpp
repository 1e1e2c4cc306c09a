/*
 * Turns JSON descriptions of UI components into live ones. RegisterUIContent hands the
 * ComponentRegistry a builder per type name; a builder gets its component, refuses unknown fields
 * and copies in those that are present, throwing std::runtime_error on a malformed one. References
 * to other objects are not followed at that point, since the target may not exist yet: they are
 * stored as path and callback pairs in a UILinks component on the same object. UILinks::Awake
 * later walks each path and lets the callback store the component it finds, logging instead of
 * throwing when there is none.
 */
#include "engine/ui/UIJson.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/ContentFields.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Gives the read errors one shape: Bad("spriteSize", "needs a \"sprite\"") reads: field
// "spriteSize" needs a "sprite". It never returns, so callers carry on after a failed check
// without a return of their own.
[[noreturn]] void Bad(const char* field, const std::string& what) {
    throw std::runtime_error(std::string("field \"") + field + "\" " + what);
}

// Reads an optional field into `out` when present: the plain kinds are the
// content fields', the UI adds points and colours.
using ContentFields::Read;
// Joins the overloads of ContentFields::Read, so builders call Read whatever the field's type.
// `out` is written after the checks have passed; an absent field leaves it as the caller filled
// it, which is how defaults survive.
void Read(const json& j, const char* f, glm::vec2& out) {
    if (!j.contains(f)) return;
    const json& v = j.at(f);
    // The order of the tests matters: the elements are looked at once v is known to be an array of
    // two, so v[0] and v[1] exist. Integers count as numbers, so [1, 0.5] is accepted.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Bad(f, "must be an array of 2 numbers");
    out = {v[0].get<float>(), v[1].get<float>()};
}
void Read(const json& j, const char* f, Color& out) {
    if (!j.contains(f)) return;
    const json& v = j.at(f);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) Bad(f, "must be an array of 3 or 4 numbers (r, g, b, a)");
    for (const json& x : v)
        if (!x.is_number()) Bad(f, "must be an array of 3 or 4 numbers (r, g, b, a)");
    // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1). A fourth number is
    // taken as the alpha.
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}
// Maps a string to an enum value by exact, case-sensitive match. A string that matches nothing, or
// a value that is no string, falls through to the error, which lists the accepted names: a
// "transition" of "Fade" fails with "must be one of None, ColorTint".
template <class E>
void GetEnum(const json& j, const char* f, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    if (!j.contains(f)) return;
    std::string allowed;
    if (j.at(f).is_string())
        for (auto& [name, value] : names)
            if (j.at(f).get<std::string>() == name) {
                out = value;
                return;
            }
    // Reached on failure alone. The comma goes in front of a name, and is left out while `allowed`
    // is still empty, so the list neither starts nor ends with one.
    for (auto& [name, value] : names) allowed += std::string(allowed.empty() ? "" : ", ") + name;
    Bad(f, "must be one of " + allowed);
}

// Shared by Slider and Scrollbar, which spell their "direction" field and its values the same way.
void GetTrackDirection(const json& j, TrackDirection& out) {
    GetEnum(j, "direction", out,
            {{"LeftToRight", TrackDirection::LeftToRight},
             {"RightToLeft", TrackDirection::RightToLeft},
             {"BottomToTop", TrackDirection::BottomToTop},
             {"TopToBottom", TrackDirection::TopToBottom}});
}

// Every member of `j` must be known.
void Only(const json& j, std::initializer_list<const char*> fields) {
    // The readers skip a field they don't find, so without this check a misspelt "colour" would be
    // dropped silently and the default kept.
    for (auto it = j.begin(); it != j.end(); ++it) {
        // "type" names the component itself. It is accepted without being listed, and the error
        // below reads it back.
        if (it.key() == "type") continue;
        bool known = false;
        for (const char* f : fields) known = known || it.key() == f;
        if (!known)
            throw std::runtime_error("field \"" + it.key() + "\" is not a field of " + j.at("type").get<std::string>());
    }
}

// One UILinks serves the whole object, whichever of its components ask for links: a ScrollRect
// with four link fields adds four entries to it. It is created on the first link, so an object
// without link fields gets none from here.
UILinks* Links(GameObject& go) {
    if (auto* links = go.GetComponent<UILinks>()) return links;
    return go.AddComponent<UILinks>();
}

// A link field: the component of type T found on the linked object.
template <class Owner, class T>
void Link(GameObject& go, const json& j, const char* f, Handle<T> Owner::*member) {
    // An absent field adds no link at all, so the member keeps its initial value and nothing is
    // logged at wake.
    if (!j.contains(f)) return;
    if (!j.at(f).is_string()) Bad(f, "must be a path (a string)");
    const std::string path = j.at(f).get<std::string>();
    // The callback outlives `j` and this call, so the path and field name are captured by value.
    // It holds no component pointer: the owner is looked up on `self` at wake, which lets a copied
    // object link its own parts and not those of the object it was copied from.
    Links(go)->Add(path, [member, path, f = std::string(f)](GameObject& self, GameObject* target) {
        auto* owner = self.GetComponent<Owner>();
        // A missing target and a target without a T both end as null. That is logged and still
        // assigned below, so a failed link clears the member.
        T* value = target ? target->GetComponent<T>() : nullptr;
        if (!value)
            Log::Error("UI link \"" + f + "\" of '" + self.name() + "': \"" + path + "\" has no such component");
        if (owner) owner->*member = value;
    });
}

// Wraps a configure function into a builder for T. The component is added first, so that configure
// can read its initial values as defaults and write over them. `configure` is captured by value
// because the builder is run after this function has returned.
template <class T, class F>
ComponentRegistry::Builder Make(F&& configure) {
    return [configure](GameObject& go, const json& j) {
        T* c = go.AddComponent<T>();
        configure(*c, j, go);
    };
}

// Fields common to Image, RawImage and Text. Their builders must name "color" and "raycastTarget"
// in their own Only lists, or content using them is refused.
void GraphicFields(engine::Graphic& g, const json& j) {
    Read(j, "color", g.color);
    Read(j, "raycastTarget", g.raycastTarget);
}

// Fields common to Button, Toggle, Slider, Scrollbar and InputField, whose builders call this
// before reading their own.
void SelectableFields(Selectable& s, const json& j, GameObject& go) {
    // Seeded from the getter, so an absent field hands the setter the value the widget already
    // has. The same read, change, set pattern recurs below where a property has a setter instead
    // of a public field.
    bool interactable = s.interactable();
    Read(j, "interactable", interactable);
    s.SetInteractable(interactable);
    GetEnum(j, "transition", s.transition,
            {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});
    Read(j, "normalColor", s.colors.normalColor);
    Read(j, "highlightedColor", s.colors.highlightedColor);
    Read(j, "pressedColor", s.colors.pressedColor);
    Read(j, "selectedColor", s.colors.selectedColor);
    Read(j, "disabledColor", s.colors.disabledColor);
    Link(go, j, "targetGraphic", &Selectable::targetGraphic);
}

// Pasted into the Only lists of the selectable widgets, since one initializer list can't be
// spliced into another. Keep it in step with SelectableFields: a field read there but left out
// here is refused before it is read.
#define SELECTABLE_FIELDS \
    "interactable", "transition", "normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor", \
        "targetGraphic"

// The order is left, right, top, bottom, as in the RectOffset braces at the end. An absent field
// gives a default RectOffset.
RectOffset Padding(const json& j) {
    RectOffset p;
    if (!j.contains("padding")) return p;
    const json& v = j.at("padding");
    if (!v.is_array() || v.size() != 4) Bad("padding", "must be an array of 4 integers (left, right, top, bottom)");
    // Whole numbers are required: 4 passes, but the JSON library stores 4.0 as a floating-point
    // number, which is refused.
    for (const json& x : v)
        if (!x.is_number_integer()) Bad("padding", "must be an array of 4 integers (left, right, top, bottom)");
    return {v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>()};
}

// Used by the line groups and the grid. Padding is set even when the field is missing, to the
// default RectOffset, whereas the alignment falls back on the group's current one.
void LayoutGroupFields(LayoutGroup& g, const json& j) {
    g.SetPadding(Padding(j));
    TextAnchor a = g.childAlignment();
    GetEnum(j, "childAlignment", a,
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}});
    g.SetChildAlignment(a);
}

// Configures the horizontal and the vertical group through their common base, so both accept the
// same fields. The unnamed GameObject parameter is needed because Make passes three arguments.
void LineGroup(HorizontalOrVerticalLayoutGroup& g, const json& j, GameObject&) {
    // Checked before a field is applied, so an unknown name throws while the group still has its
    // initial settings.
    Only(j, {"padding", "childAlignment", "spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth",
             "childForceExpandHeight", "reverseArrangement"});
    LayoutGroupFields(g, j);
    float spacing = g.spacing();
    Read(j, "spacing", spacing);
    g.SetSpacing(spacing);
    Read(j, "childControlWidth", g.childControlWidth);
    Read(j, "childControlHeight", g.childControlHeight);
    Read(j, "childForceExpandWidth", g.childForceExpandWidth);
    Read(j, "childForceExpandHeight", g.childForceExpandHeight);
    Read(j, "reverseArrangement", g.reverseArrangement);
}

}  // namespace

// Takes one part of the path per turn: from Panel/Close, "../Title" goes up to Panel and then down
// to its child Title. An empty path skips the loop and yields `from`; a null `from` yields null.
GameObject* UILinks::Resolve(GameObject* from, const std::string& path) {
    Transform* t = from ? from->transform() : nullptr;
    std::size_t start = 0;
    // Ends as soon as a step finds nothing, ".." on an object without a parent included, so the
    // result is null and not the last object reached.
    while (t && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts and "." stay on the same object, so "a//b" and "a/./b" lead where "a/b"
        // does.
        if (part == "..") t = t->parent();
        else if (!part.empty() && part != ".") t = t->Find(part);
        // In "Viewport/Content" the slash is at 8, so the next part starts at 9. After the last
        // part, start becomes path.size() and the loop ends.
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return t ? t->gameObject() : nullptr;
}

// Runs the links in the order they were added. A callback must not add links to this same
// component, as that could reallocate links_ while the loop walks it.
void UILinks::Awake() {
    GameObject* self = gameObject();
    for (auto& [path, apply] : links_) {
        GameObject* target = Resolve(self, path);
        if (!target) Log::Error("UI link from '" + self->name() + "': nothing at \"" + path + "\"");
        // Called with a null target too, so that the callback can clear its field. A path that
        // leads nowhere therefore logs twice: here, and from the callback that finds no component.
        apply(*self, target);
    }
}

// Has to run before content that names these types is built. Each builder starts with Only, so a
// field added to a builder must also be added to its list.
void RegisterUIContent() {
    const auto add = [](std::string type, ComponentRegistry::Builder builder) {
        ComponentRegistry::RegisterEngineType(std::move(type), std::move(builder));
    };
    // Written out without Make because the component comes from RectTransform::Of and not from
    // AddComponent.
    add("RectTransform", [](GameObject& go, const json& j) {
        Only(j, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
        RectTransform* rt = RectTransform::Of(&go);
        // One variable serves five properties in turn. It must be reloaded from the getter before
        // each Read, or an absent field would take the previous property's value: without "pivot",
        // the pivot would become anchorMax.
        glm::vec2 v = rt->anchorMin();
        Read(j, "anchorMin", v);
        rt->SetAnchorMin(v);
        v = rt->anchorMax();
        Read(j, "anchorMax", v);
        rt->SetAnchorMax(v);
        v = rt->pivot();
        Read(j, "pivot", v);
        rt->SetPivot(v);
        // Position and size are written after the anchors and the pivot, so the values from
        // content are applied with those already final.
        v = rt->anchoredPosition();
        Read(j, "anchoredPosition", v);
        rt->SetAnchoredPosition(v);
        v = rt->sizeDelta();
        Read(j, "sizeDelta", v);
        rt->SetSizeDelta(v);
    });
    add("Canvas", Make<Canvas>([](Canvas& c, const json& j, GameObject&) {
            Only(j, {"renderMode", "sortingOrder", "overrideSorting", "planeDistance", "scaleFactor"});
            RenderMode mode = c.renderMode();
            GetEnum(j, "renderMode", mode,
                    {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                     {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                     {"WorldSpace", RenderMode::WorldSpace}});
            c.SetRenderMode(mode);
            int order = c.sortingOrder();
            Read(j, "sortingOrder", order);
            c.SetSortingOrder(order);
            bool overrideSorting = c.overrideSorting();
            Read(j, "overrideSorting", overrideSorting);
            c.SetOverrideSorting(overrideSorting);
            Read(j, "planeDistance", c.planeDistance);
            float scale = c.scaleFactor();
            Read(j, "scaleFactor", scale);
            c.SetScaleFactor(scale);
        }));
    add("CanvasScaler", Make<CanvasScaler>([](CanvasScaler& s, const json& j, GameObject&) {
            Only(j, {"uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight", "scaleFactor",
                     "defaultSpriteDPI"});
            GetEnum(j, "uiScaleMode", s.uiScaleMode,
                    {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                     {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                     {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
            Read(j, "referenceResolution", s.referenceResolution);
            GetEnum(j, "screenMatchMode", s.screenMatchMode,
                    {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                     {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                     {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
            Read(j, "matchWidthOrHeight", s.matchWidthOrHeight);
            // Separate from the Canvas field of the same name: this one is stored on the scaler,
            // from the scaler's own JSON.
            Read(j, "scaleFactor", s.scaleFactor);
            Read(j, "defaultSpriteDPI", s.defaultSpriteDPI);
        }));
    add("CanvasGroup", Make<CanvasGroup>([](CanvasGroup& g, const json& j, GameObject&) {
            Only(j, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
            Read(j, "alpha", g.alpha);
            Read(j, "interactable", g.interactable);
            Read(j, "blocksRaycasts", g.blocksRaycasts);
            Read(j, "ignoreParentGroups", g.ignoreParentGroups);
        }));
    add("Image", Make<Image>([](Image& i, const json& j, GameObject&) {
            Only(j, {"color", "raycastTarget", "sprite", "spriteSize", "imageType", "fillMethod", "fillAmount",
                     "fillOrigin", "fillClockwise", "preserveAspect"});
            GraphicFields(i, j);
            // Empty means no sprite was given: a missing field and an empty string are treated
            // alike, and SetSprite is then not called.
            std::string key;
            Read(j, "sprite", key);
            if (j.contains("spriteSize")) {
                glm::vec2 size(0.f);
                Read(j, "spriteSize", size);
                // The size is registered under the sprite's key and not on this image, so without
                // a key there is nothing to attach it to.
                if (key.empty()) Bad("spriteSize", "needs a \"sprite\"");
                // Comes before SetSprite, so the size is already registered when the image takes
                // the key.
                Sprite::Register(key, size);
            }
            if (!key.empty()) i.SetSprite(key);
            GetEnum(j, "imageType", i.type,
                    {{"Simple", Image::Type::Simple},
                     {"Sliced", Image::Type::Sliced},
                     {"Tiled", Image::Type::Tiled},
                     {"Filled", Image::Type::Filled}});
            GetEnum(j, "fillMethod", i.fillMethod,
                    {{"Horizontal", Image::FillMethod::Horizontal},
                     {"Vertical", Image::FillMethod::Vertical},
                     {"Radial90", Image::FillMethod::Radial90},
                     {"Radial180", Image::FillMethod::Radial180},
                     {"Radial360", Image::FillMethod::Radial360}});
            // Set after the image type and fill method, and through the setter, unlike the public
            // fill fields around it.
            float fill = i.fillAmount();
            Read(j, "fillAmount", fill);
            i.SetFillAmount(fill);
            Read(j, "fillOrigin", i.fillOrigin);
            Read(j, "fillClockwise", i.fillClockwise);
            Read(j, "preserveAspect", i.preserveAspect);
        }));
    add("RawImage", Make<RawImage>([](RawImage& r, const json& j, GameObject&) {
            Only(j, {"color", "raycastTarget", "texture", "textureSize"});
            GraphicFields(r, j);
            Read(j, "texture", r.textureKey);
            // Read as floats and converted back to integers, which cuts off the fraction: [64.9,
            // 32] becomes 64 by 32.
            glm::vec2 size(r.textureSize);
            Read(j, "textureSize", size);
            r.textureSize = glm::ivec2(size);
        }));
    add("Text", Make<TextLabel>([](TextLabel& t, const json& j, GameObject&) {
            Only(j, {"color", "raycastTarget", "text", "fontSize", "alignment", "richText", "wordWrap"});
            GraphicFields(t, j);
            // Starts empty and is set in any case, so a label without "text" gets an empty string
            // and not whatever the component began with.
            std::string text;
            Read(j, "text", text);
            t.SetText(text);
            float size = t.fontSize();
            Read(j, "fontSize", size);
            t.SetFontSize(size);
            // Content labels sit in the middle of their box unless they say otherwise.
            t.alignment = TextAlignment::Center;
            GetEnum(j, "alignment", t.alignment,
                    {{"TopLeft", TextAlignment::TopLeft},
                     {"Top", TextAlignment::Top},
                     {"TopRight", TextAlignment::TopRight},
                     {"Left", TextAlignment::Left},
                     {"Center", TextAlignment::Center},
                     {"Right", TextAlignment::Right},
                     {"BottomLeft", TextAlignment::BottomLeft},
                     {"Bottom", TextAlignment::Bottom},
                     {"BottomRight", TextAlignment::BottomRight}});
            bool rich = t.richText(), wrap = t.enableWordWrapping();
            Read(j, "richText", rich);
            Read(j, "wordWrap", wrap);
            t.SetRichText(rich);
            t.SetWordWrapping(wrap);
        }));
    add("Button", Make<Button>([](Button& button, const json& j, GameObject& go) {
            Only(j, {SELECTABLE_FIELDS});
            SelectableFields(button, j, go);
        }));
    add("Toggle", Make<Toggle>([](Toggle& t, const json& j, GameObject& go) {
            Only(j, {SELECTABLE_FIELDS, "isOn", "graphic", "group"});
            SelectableFields(t, j, go);
            // Starts from false, not from the toggle's current state. The WithoutNotify setter is
            // used because the state given by content is a starting point and not a change to
            // report.
            bool on = false;
            Read(j, "isOn", on);
            t.SetIsOnWithoutNotify(on);
            Link(go, j, "graphic", &Toggle::graphic);
            // Not done with Link, which assigns a handle member: the group has to go through
            // SetGroup.
            if (j.contains("group")) {
                if (!j.at("group").is_string()) Bad("group", "must be a path (a string)");
                const std::string path = j.at("group").get<std::string>();
                Links(go)->Add(path, [path](GameObject& self, GameObject* target) {
                    ToggleGroup* group = target ? target->GetComponent<ToggleGroup>() : nullptr;
                    if (!group)
                        Log::Error("UI link \"group\" of '" + self.name() + "': \"" + path + "\" has no ToggleGroup");
                    // A group that was not found reaches SetGroup as null, after the error above.
                    if (auto* toggle = self.GetComponent<Toggle>()) toggle->SetGroup(group);
                });
            }
        }));
    add("ToggleGroup", Make<ToggleGroup>([](ToggleGroup& g, const json& j, GameObject&) {
            Only(j, {"allowSwitchOff"});
            Read(j, "allowSwitchOff", g.allowSwitchOff);
        }));
    add("Slider", Make<Slider>([](Slider& s, const json& j, GameObject& go) {
            Only(j, {SELECTABLE_FIELDS, "minValue", "maxValue", "wholeNumbers", "value", "direction", "fillRect",
                     "handleRect"});
            SelectableFields(s, j, go);
            // The four values are read first, then set in the order minimum, maximum, whole
            // numbers, value. With a range of 10 to 20 and a value of 15, the value thus meets the
            // range from content and not the slider's initial one.
            float min = s.minValue(), max = s.maxValue(), value = s.value();
            bool whole = s.wholeNumbers();
            Read(j, "minValue", min);
            Read(j, "maxValue", max);
            Read(j, "wholeNumbers", whole);
            Read(j, "value", value);
            s.SetMinValue(min);
            s.SetMaxValue(max);
            s.SetWholeNumbers(whole);
            s.SetValueWithoutNotify(value);
            GetTrackDirection(j, s.direction);
            Link(go, j, "fillRect", &Slider::fillRect);
            Link(go, j, "handleRect", &Slider::handleRect);
        }));
    add("ScrollRect", Make<ScrollRect>([](ScrollRect& s, const json& j, GameObject& go) {
            Only(j, {"content", "viewport", "horizontal", "vertical", "movementType", "scrollSensitivity",
                     "horizontalScrollbar", "verticalScrollbar"});
            // These four are resolved at wake, while the fields after them apply at once.
            // ScrollRect does not take the selectable fields, so "interactable" is refused here.
            Link(go, j, "content", &ScrollRect::content);
            Link(go, j, "horizontalScrollbar", &ScrollRect::horizontalScrollbar);
            Link(go, j, "verticalScrollbar", &ScrollRect::verticalScrollbar);
            Link(go, j, "viewport", &ScrollRect::viewport);
            Read(j, "horizontal", s.horizontal);
            Read(j, "vertical", s.vertical);
            GetEnum(j, "movementType", s.movementType,
                    {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                     {"Elastic", ScrollRect::MovementType::Elastic},
                     {"Clamped", ScrollRect::MovementType::Clamped}});
            Read(j, "scrollSensitivity", s.scrollSensitivity);
        }));
    add("Scrollbar", Make<Scrollbar>([](Scrollbar& bar, const json& j, GameObject& go) {
            Only(j, {SELECTABLE_FIELDS, "value", "size", "direction", "handleRect"});
            SelectableFields(bar, j, go);
            float value = bar.value(), size = bar.size();
            Read(j, "value", value);
            Read(j, "size", size);
            bar.SetValueWithoutNotify(value);
            bar.SetSize(size);
            GetTrackDirection(j, bar.direction);
            Link(go, j, "handleRect", &Scrollbar::handleRect);
        }));
    add("InputField", Make<InputField>([](InputField& f, const json& j, GameObject& go) {
            Only(j, {SELECTABLE_FIELDS, "text", "characterLimit", "readOnly", "textComponent", "placeholder"});
            SelectableFields(f, j, go);
            // The limit is in place before the text is set, so the initial text meets the limit
            // from content and not the field's initial one.
            Read(j, "characterLimit", f.characterLimit);
            Read(j, "readOnly", f.readOnly);
            std::string text;
            Read(j, "text", text);
            f.SetTextWithoutNotify(text);
            Link(go, j, "textComponent", &InputField::textComponent);
            Link(go, j, "placeholder", &InputField::placeholder);
        }));
    add("HorizontalLayoutGroup", Make<HorizontalLayoutGroup>(LineGroup));
    add("VerticalLayoutGroup", Make<VerticalLayoutGroup>(LineGroup));
    add("GridLayoutGroup", Make<GridLayoutGroup>([](GridLayoutGroup& g, const json& j, GameObject&) {
            // The grid shares padding and alignment with the line groups but not their
            // childControl, childForceExpand and reverseArrangement fields, which are refused
            // here.
            Only(j, {"padding", "childAlignment", "cellSize", "spacing", "startCorner", "startAxis", "constraint",
                     "constraintCount"});
            LayoutGroupFields(g, j);
            Read(j, "cellSize", g.cellSize);
            Read(j, "spacing", g.spacing);
            GetEnum(j, "startCorner", g.startCorner,
                    {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                     {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                     {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                     {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
            GetEnum(j, "startAxis", g.startAxis,
                    {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
            GetEnum(j, "constraint", g.constraint,
                    {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                     {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                     {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
            Read(j, "constraintCount", g.constraintCount);
        }));
    add("ContentSizeFitter", Make<ContentSizeFitter>([](ContentSizeFitter& f, const json& j, GameObject&) {
            Only(j, {"horizontalFit", "verticalFit"});
            // The array behind an initializer list declared this way lives as long as `modes`, so
            // both calls below can read it.
            const std::initializer_list<std::pair<const char*, ContentSizeFitter::FitMode>> modes = {
                {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                {"MinSize", ContentSizeFitter::FitMode::MinSize},
                {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
            GetEnum(j, "horizontalFit", f.horizontalFit, modes);
            GetEnum(j, "verticalFit", f.verticalFit, modes);
        }));
    add("LayoutElement", Make<LayoutElement>([](LayoutElement& e, const json& j, GameObject&) {
            Only(j, {"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
                     "flexibleHeight", "layoutPriority"});
            bool ignore = false;
            Read(j, "ignoreLayout", ignore);
            e.SetIgnoreLayout(ignore);
            // Pairs each field name with its setter, so the loop below treats the six sizes alike.
            // A further size needs a row here and its name in the Only list.
            const std::pair<const char*, void (LayoutElement::*)(float)> sizes[] = {
                {"minWidth", &LayoutElement::SetMinWidth},
                {"minHeight", &LayoutElement::SetMinHeight},
                {"preferredWidth", &LayoutElement::SetPreferredWidth},
                {"preferredHeight", &LayoutElement::SetPreferredHeight},
                {"flexibleWidth", &LayoutElement::SetFlexibleWidth},
                {"flexibleHeight", &LayoutElement::SetFlexibleHeight}};
            for (auto& [field, set] : sizes) {
                // An absent field passes -1 to its setter, so all six sizes are written on each
                // build: with just "minWidth" at 50, that setter gets 50 and the other five get
                // -1.
                float v = -1.f;
                Read(j, field, v);
                (e.*set)(v);
            }
            int priority = e.layoutPriority();
            Read(j, "layoutPriority", priority);
            e.SetLayoutPriority(priority);
        }));
    add("Mask", Make<Mask>([](Mask& m, const json& j, GameObject&) {
            Only(j, {"showMaskGraphic"});
            Read(j, "showMaskGraphic", m.showMaskGraphic);
        }));
    // With an empty list, a field other than "type" is refused.
    add("EventTrigger", Make<EventTrigger>([](EventTrigger&, const json& j, GameObject&) { Only(j, {}); }));
}

}  // namespace engine
