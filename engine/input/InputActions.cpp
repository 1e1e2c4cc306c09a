/*
 * Turns control readings into action callbacks and builds whole action sets from JSON. Enabling an
 * action puts it on one process-wide list; UpdateEnabledActions walks that list, and each Update
 * evaluates the bindings, stores the result and then raises events according to the action's type.
 * Because the state is stored first, a callback reads the current frame's value. Maps own their
 * actions and assets own their maps, and both pass Enable and Disable down. FromJson fills an
 * asset through the same Add methods that code calls, adding the position in the JSON to most
 * errors.
 */
#include "engine/input/InputActions.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Shared by Update and ReadValue<bool>, so the press events and the bool value switch at the same
// actuation.
constexpr float kPressPoint = 0.5f;

// Holds plain pointers without owning them. Enable adds an action, and both Disable and the
// destructor remove it, so no entry outlives its action.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> actions;
    return actions;
}

float Magnitude(const InputSystem& input, const ControlPath& c) { return input.Actuation(c); }

}  // namespace

namespace detail {
void UpdateEnabledActions(const InputSystem& input) {
    // A callback may enable or disable actions: walk a copy, skip the gone.
    const std::vector<InputAction*> snapshot = EnabledActions();
    for (InputAction* a : snapshot) {
        const auto& live = EnabledActions();
        // Compares the address without dereferencing it, since an earlier callback may have
        // destroyed the action. An action enabled during the walk is not in the snapshot and gets
        // its first update on the next call.
        if (std::find(live.begin(), live.end(), a) == live.end()) continue;
        try {
            a->Update(input);
        } catch (const std::exception& e) {
            // A faulty callback must not keep the other actions from their input.
            Log::Error("input action \"" + a->name() + "\": " + e.what());
        }
    }
}
}  // namespace detail

InputAction::InputAction(std::string name, InputActionType type, std::string_view binding)
    : name_(std::move(name)), type_(type) {
    if (!binding.empty()) AddBinding(binding);
}

// Destroying an enabled action takes it off the list without raising Canceled; call Disable first
// if listeners need that event.
InputAction::~InputAction() { std::erase(EnabledActions(), this); }

InputAction& InputAction::AddBinding(std::string_view path) {
    InputBinding b;
    b.path = path;
    // Parsing throws before the binding is stored, so a bad path leaves the action's bindings as
    // they were. The composite methods keep the same order.
    b.controls.push_back(ParseControlPath(path));
    bindings_.push_back(std::move(b));
    return *this;
}

InputAction& InputAction::AddVector2Composite(std::string_view up, std::string_view down, std::string_view left,
                                              std::string_view right, bool normalize) {
    InputBinding b;
    b.kind = InputBinding::Kind::Vector2;
    b.up = up, b.down = down, b.left = left, b.right = right;
    b.normalize = normalize;
    // The order up, down, left, right fixes the indices 0 to 3 that Evaluate reads; change both
    // together.
    for (std::string_view p : {up, down, left, right}) b.controls.push_back(ParseControlPath(p));
    bindings_.push_back(std::move(b));
    return *this;
}

InputAction& InputAction::AddAxisComposite(std::string_view negative, std::string_view positive) {
    InputBinding b;
    b.kind = InputBinding::Kind::Axis;
    b.negative = negative, b.positive = positive;
    // Negative is index 0 and positive index 1, as Evaluate expects.
    b.controls.push_back(ParseControlPath(negative));
    b.controls.push_back(ParseControlPath(positive));
    bindings_.push_back(std::move(b));
    return *this;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // Clearing the pressed flag means that a control already held down when the action is enabled
    // counts as a new press on the first update.
    ResetState();
    phase_ = InputActionPhase::Waiting;
    EnabledActions().push_back(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    std::erase(EnabledActions(), this);
    // Canceled is raised before the reset, while the action still counts as enabled, so listeners
    // can read the last value. A call to Enable from such a listener returns at once, and the
    // action still ends up disabled.
    if (IsInProgress()) Raise(canceled_, InputActionPhase::Canceled);
    enabled_ = false;
    ResetState();
    phase_ = InputActionPhase::Disabled;
}

// Leaves the three frame stamps alone; the Was...ThisFrame methods check enabled_ themselves.
void InputAction::ResetState() {
    value_ = glm::vec2(0.f);
    actuation_ = 0.f;
    pressed_ = false;
    updatedOnce_ = false;
}

// The phase is set before the event goes out, so listeners that query the action see the same
// phase as in the context.
void InputAction::Raise(Event<const CallbackContext&>& event, InputActionPhase phase) {
    phase_ = phase;
    CallbackContext ctx{this, phase, Time::frameCount(), Time::unscaledTimeAsDouble()};
    event.Raise(ctx);
}

// Picks the binding with the greatest actuation. The comparison is strict, so on a tie the binding
// added first wins, and with nothing actuated both results stay zero.
void InputAction::Evaluate(const InputSystem& input, glm::vec2& value, float& actuation) const {
    value = glm::vec2(0.f);
    actuation = 0.f;
    for (const InputBinding& b : bindings_) {
        glm::vec2 v(0.f);
        switch (b.kind) {
            case InputBinding::Kind::Control: v = input.ReadControl(b.controls[0]); break;
            case InputBinding::Kind::Vector2: {
                // Opposite directions cancel out. With up and right both at actuation 1, v is (1,
                // 1) with length 1.414, and normalizing gives about (0.707, 0.707).
                v = glm::vec2(Magnitude(input, b.controls[3]) - Magnitude(input, b.controls[2]),
                              Magnitude(input, b.controls[0]) - Magnitude(input, b.controls[1]));
                const float len = glm::length(v);
                // Shorter vectors are kept, so a partial push such as (0.3, 0.4) stays at length
                // 0.5. The test also rules out a division by zero.
                if (b.normalize && len > 1.f) v /= len;
                break;
            }
            case InputBinding::Kind::Axis:
                v = glm::vec2(Magnitude(input, b.controls[1]) - Magnitude(input, b.controls[0]), 0.f);
                break;
        }
        // A composite is ranked by the length of its combined value, not by its parts: an axis
        // with positive at 1 and negative at 0.2 counts as 0.8.
        const float a = b.kind == InputBinding::Kind::Control ? input.Actuation(b.controls[0]) : glm::length(v);
        if (a > actuation) {
            actuation = a;
            value = v;
        }
    }
}

void InputAction::Update(const InputSystem& input) {
    if (!enabled_) return;
    glm::vec2 value;
    float actuation;
    Evaluate(input, value, actuation);
    const glm::vec2 previous = value_;
    // Must be worked out before value_ is overwritten. The first update after Enable counts as a
    // change even if the value is zero.
    const bool changed = !updatedOnce_ || value != previous;
    const bool wasPressed = pressed_;
    value_ = value;
    actuation_ = actuation;
    pressed_ = actuation >= kPressPoint;
    updatedOnce_ = true;
    const int frame = Time::frameCount();
    // The stamps mark the frame of the crossing, for all action types, and are set before any
    // callback can ask for them.
    if (pressed_ && !wasPressed) pressFrame_ = frame;
    if (!pressed_ && wasPressed) releaseFrame_ = frame;

    // Each Raise may disable this action; stop as soon as it did.
    switch (type_) {
        case InputActionType::Button:
            // Reacts to the crossing of the press point, so holding the button raises nothing
            // more. The phase stays Performed meanwhile, which is what lets the release below
            // raise Canceled.
            if (pressed_ && !wasPressed) {
                Raise(started_, InputActionPhase::Started);
                if (!enabled_) return;
                performFrame_ = frame;
                Raise(performed_, InputActionPhase::Performed);
            } else if (!pressed_ && wasPressed && IsInProgress()) {
                Raise(canceled_, InputActionPhase::Canceled);
                // If the callback disabled the action, its phase is already Disabled and must not
                // be overwritten.
                if (enabled_) phase_ = InputActionPhase::Waiting;
            }
            break;
        case InputActionType::Value: {
            const bool actuated = actuation > 0.f;
            // Starts at any actuation above zero, not at the press point. Readings of 0.3, 0.3,
            // 0.6 and 0 give Started and Performed, then nothing, then Performed, then Canceled.
            if (actuated && !IsInProgress()) {
                Raise(started_, InputActionPhase::Started);
                if (!enabled_) return;
                performFrame_ = frame;
                Raise(performed_, InputActionPhase::Performed);
            } else if (actuated && changed) {
                performFrame_ = frame;
                Raise(performed_, InputActionPhase::Performed);
            } else if (!actuated && IsInProgress()) {
                // The stored value is already zero here, so a listener reads zero, unlike the
                // Canceled raised by Disable.
                Raise(canceled_, InputActionPhase::Canceled);
                if (enabled_) phase_ = InputActionPhase::Waiting;
            }
            break;
        }
        case InputActionType::PassThrough:
            // The test on the previous value lets a return to zero be reported, while a first
            // update at rest stays silent.
            if (changed && (actuation > 0.f || previous != glm::vec2(0.f))) {
                performFrame_ = frame;
                Raise(performed_, InputActionPhase::Performed);
                // While actuated the phase stays Performed, so disabling a PassThrough action at
                // that point raises Canceled too.
                if (enabled_) phase_ = actuation > 0.f ? InputActionPhase::Performed : InputActionPhase::Waiting;
            }
            break;
    }
}

// The stamps start at -1 and survive Disable, hence the check of enabled_.
bool InputAction::WasPressedThisFrame() const { return enabled_ && pressFrame_ == Time::frameCount(); }
bool InputAction::WasReleasedThisFrame() const { return enabled_ && releaseFrame_ == Time::frameCount(); }
bool InputAction::WasPerformedThisFrame() const { return enabled_ && performFrame_ == Time::frameCount(); }

template <>
float InputAction::ReadValue<float>() const {
    // Gives x alone, so a Vector2 composite with just up held reads as 0.
    return value_.x;
}
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
    return value_;
}
template <>
bool InputAction::ReadValue<bool>() const {
    // Tests the actuation rather than the value, so a negative axis such as -1 still reads as
    // true.
    return actuation_ >= kPressPoint;
}

template <>
float InputCallbackContext::ReadValue<float>() const {
    // A context without an action reads as zero, or false for bool.
    return action ? action->ReadValue<float>() : 0.f;
}
template <>
glm::vec2 InputCallbackContext::ReadValue<glm::vec2>() const {
    return action ? action->ReadValue<glm::vec2>() : glm::vec2(0.f);
}
template <>
bool InputCallbackContext::ReadValue<bool>() const {
    return action && action->ReadValue<bool>();
}

// ---- maps and assets -------------------------------------------------------

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string_view binding) {
    // The check runs before the name is moved from. The returned reference stays valid as the map
    // grows, because the vector holds pointers.
    if (FindAction(name))
        throw std::invalid_argument("input: map \"" + name_ + "\" already has an action \"" + name + "\"");
    auto action = std::make_unique<InputAction>(std::move(name), type, binding);
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
    // all_of is true for an empty range, so an empty map needs its own test.
    return !actions_.empty() && std::all_of(actions_.begin(), actions_.end(), [](auto& a) { return a->enabled(); });
}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    if (FindActionMap(name)) throw std::invalid_argument("input: the asset already has a map \"" + name + "\"");
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (auto& m : maps_)
        if (m->name() == name) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // Splits at the first slash: "Player/Jump" looks for "Jump" in "Player". If that map does not
    // exist the result is null, with no search by bare name, and a map whose own name contains a
    // slash cannot be reached this way.
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps_)
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const nlohmann::json& json, std::string name) {
    auto asset = std::make_unique<InputActionAsset>(std::move(name));
    // Throws on every call, so the code after a failed check can rely on the checked condition.
    // The unfinished asset is freed by its unique_ptr.
    auto fail = [](const std::string& where, const std::string& what) {
        throw std::invalid_argument("input actions: " + where + ": " + what);
    };
    auto text = [&](const nlohmann::json& j, const char* field, const std::string& where) -> std::string {
        if (!j.is_object() || !j.contains(field) || !j.at(field).is_string())
            fail(where, std::string("\"") + field + "\" must be a string");
        return j.at(field).get<std::string>();
    };
    if (!json.is_object() || !json.contains("maps") || !json.at("maps").is_array())
        fail("root", "\"maps\" must be an array");
    const auto& maps = json.at("maps");
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const std::string mapWhere = "maps[" + std::to_string(m) + "]";
        InputActionMap& map = asset->AddActionMap(text(maps[m], "name", mapWhere));
        if (!maps[m].contains("actions") || !maps[m].at("actions").is_array())
            fail(mapWhere, "\"actions\" must be an array");
        const auto& actions = maps[m].at("actions");
        for (std::size_t a = 0; a < actions.size(); ++a) {
            const std::string where = mapWhere + ".actions[" + std::to_string(a) + "]";
            const std::string actionName = text(actions[a], "name", where);
            // An action without a "type" field is a Value action.
            InputActionType type = InputActionType::Value;
            if (actions[a].contains("type")) {
                const std::string t = text(actions[a], "type", where);
                if (t == "Button") type = InputActionType::Button;
                else if (t == "Value") type = InputActionType::Value;
                else if (t == "PassThrough") type = InputActionType::PassThrough;
                else fail(where, "unknown type \"" + t + "\"");
            }
            InputAction* action = nullptr;
            try {
                action = &map.AddAction(actionName, type);
            } catch (const std::invalid_argument& e) {
                // Wraps the duplicate-name error so that it carries the position of the second
                // action.
                fail(where, e.what());
            }
            // An action without bindings is valid; some can be added later in code.
            if (!actions[a].contains("bindings")) continue;
            const auto& bindings = actions[a].at("bindings");
            if (!bindings.is_array()) fail(where, "\"bindings\" must be an array");
            for (std::size_t b = 0; b < bindings.size(); ++b) {
                const std::string bWhere = where + ".bindings[" + std::to_string(b) + "]";
                try {
                    const auto& binding = bindings[b];
                    if (binding.is_string()) {
                        action->AddBinding(binding.get<std::string>());
                        continue;
                    }
                    const std::string composite = text(binding, "composite", bWhere);
                    if (composite == "2DVector") {
                        // Normalizing is on unless switched off. A value that is not a boolean
                        // makes get throw a JSON exception, which is caught below and reported
                        // with its position.
                        const bool normalize = !binding.contains("normalize") || binding.at("normalize").get<bool>();
                        action->AddVector2Composite(text(binding, "up", bWhere), text(binding, "down", bWhere),
                                                    text(binding, "left", bWhere), text(binding, "right", bWhere),
                                                    normalize);
                    } else if (composite == "1DAxis") {
                        action->AddAxisComposite(text(binding, "negative", bWhere), text(binding, "positive", bWhere));
                    } else {
                        fail(bWhere, "unknown composite \"" + composite + "\"");
                    }
                } catch (const nlohmann::json::exception& e) {
                    fail(bWhere, e.what());
                } catch (const std::invalid_argument& e) {
                    const std::string what = e.what();
                    // Errors raised through fail already carry a position and pass on unchanged.
                    // Others, such as an unknown control path, get one added, for example "input
                    // actions: maps[0].actions[2].bindings[1]: ...".
                    if (what.starts_with("input actions: ")) throw;
                    fail(bWhere, what);
                }
            }
        }
    }
    return asset;
}

}  // namespace engine
