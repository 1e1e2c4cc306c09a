#pragma once
// Input actions: named actions with bindings to device controls, grouped in
// action maps, which an action asset holds.
//
// Phases and callbacks, evaluated by the input system at the start of the
// frame for every enabled action:
//   Button       press (actuation >= 0.5): Started then Performed;
//                release: Canceled.
//   Value        actuation leaves zero: Started then Performed; every change
//                while actuated: Performed; back to zero: Canceled.
//   PassThrough  every change of value: Performed.
// Disabling an action that is Started or Performed cancels it (Canceled is
// raised). A disabled action hears nothing. With several bindings the most
// actuated one gives the value.
//
// Values are read as float (x, or the button's value), glm::vec2 or bool
// (actuated at 0.5 and above).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/input/InputDevices.h"

namespace engine {

enum class InputActionType { Button, Value, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One binding: a control path, or a composite made of parts.
struct InputBinding {
    enum class Kind { Control, Vector2, Axis };
    Kind kind = Kind::Control;
    std::string path;                   // Control
    std::string up, down, left, right;  // Vector2 ("2DVector"): (right - left, up - down)
    std::string negative, positive;     // Axis ("1DAxis"): positive - negative
    bool normalize = true;              // Vector2: longer than 1 is cut to 1
    // Resolved at AddBinding.
    std::vector<ControlPath> controls;
};

// What a callback receives: the action, the phase it was raised for, and the
// frame and time; ReadValue reads the action's current value.
struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    int frame = 0;
    double time = 0.0;  // unscaled

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    template <class T>
    T ReadValue() const;
};

class InputAction {
public:
    using CallbackContext = InputCallbackContext;

    explicit InputAction(std::string name, InputActionType type = InputActionType::Value,
                         std::string_view binding = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    InputActionMap* actionMap() const { return map_; }
    InputActionPhase phase() const { return phase_; }
    bool enabled() const { return enabled_; }

    // Throw std::invalid_argument for an unknown control path.
    InputAction& AddBinding(std::string_view path);
    InputAction& AddVector2Composite(std::string_view up, std::string_view down, std::string_view left,
                                     std::string_view right, bool normalize = true);
    InputAction& AddAxisComposite(std::string_view negative, std::string_view positive);
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    void Enable();
    void Disable();

    Event<const CallbackContext&>& started() { return started_; }
    Event<const CallbackContext&>& performed() { return performed_; }
    Event<const CallbackContext&>& canceled() { return canceled_; }

    template <class T>
    T ReadValue() const;
    float magnitude() const { return actuation_; }
    bool IsPressed() const { return pressed_; }
    bool IsInProgress() const { return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    // Reads the controls and moves through the phases; the input system
    // calls it every frame for the enabled actions.
    void Update(const InputSystem& input);

private:
    friend class InputActionMap;
    void Raise(Event<const CallbackContext&>& event, InputActionPhase phase);
    void Evaluate(const InputSystem& input, glm::vec2& value, float& actuation) const;
    void ResetState();

    std::string name_;
    InputActionType type_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    glm::vec2 value_{0.f};
    float actuation_ = 0.f;
    bool pressed_ = false;
    bool updatedOnce_ = false;
    int pressFrame_ = -1, releaseFrame_ = -1, performFrame_ = -1;
    Event<const CallbackContext&> started_, performed_, canceled_;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;
template <>
bool InputAction::ReadValue<bool>() const;
template <>
float InputCallbackContext::ReadValue<float>() const;
template <>
glm::vec2 InputCallbackContext::ReadValue<glm::vec2>() const;
template <>
bool InputCallbackContext::ReadValue<bool>() const;

class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    // Names are unique in a map: a second action of the same name throws
    // std::invalid_argument.
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value,
                           std::string_view binding = {});
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    // True while every action of the map is enabled (and it has any).
    bool enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

// An authored set of action maps (content type "InputActions").
class InputActionAsset : public Object {
public:
    explicit InputActionAsset(std::string name = "InputActions") : Object(std::move(name)) {}

    // {"maps": [{"name", "actions": [{"name", "type": "Button"|"Value"|
    // "PassThrough", "bindings": ["<Keyboard>/space", {"composite": "2DVector",
    // "up", "down", "left", "right"}, {"composite": "1DAxis", "negative",
    // "positive"}]}]}]}. Throws std::invalid_argument naming the map, the
    // action and the field that is wrong.
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& json, std::string name = "InputActions");

    InputActionMap& AddActionMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or the first action of that name in any map.
    InputAction* FindAction(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

namespace detail {
// Updates the enabled actions, in the order they were enabled.
void UpdateEnabledActions(const InputSystem& input);
}  // namespace detail

}  // namespace engine
