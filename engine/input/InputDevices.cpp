/*
 * Translates between text and device controls and answers simple queries on keyboard and touch
 * state. ParseControlPath lowers the case of a "<Device>/control" string, splits it, and looks the
 * control up in the rules of that device, with keyboard names going through KeyFromName. The
 * result is a small value holding device, control number and touch index, so the text need not be
 * parsed again when input is read. Several conversions do arithmetic on enum values and therefore
 * depend on the order of the enumerators.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct Named {
    const char* name;
    Key key;
};

// Serves both directions: KeyFromName compares names without regard to case, and KeyName returns
// the spelling written here.
constexpr Named kSpecialKeys[] = {
    {"space", Key::Space},           {"enter", Key::Enter},
    {"escape", Key::Escape},         {"tab", Key::Tab},
    {"backspace", Key::Backspace},   {"leftShift", Key::LeftShift},
    {"rightShift", Key::RightShift}, {"leftCtrl", Key::LeftCtrl},
    {"rightCtrl", Key::RightCtrl},   {"leftAlt", Key::LeftAlt},
    {"rightAlt", Key::RightAlt},     {"upArrow", Key::UpArrow},
    {"downArrow", Key::DownArrow},   {"leftArrow", Key::LeftArrow},
    {"rightArrow", Key::RightArrow}, {"back", Key::Back},
};

// Relies on consecutive enumerators within each range: Offset(Key::A, 2) is Key::C only while the
// letters are in order.
template <class E>
E Offset(E first, int n) {
    return static_cast<E>(static_cast<int>(first) + n);
}

}  // namespace

// Digits have two spellings, "7" and "digit7". An unknown or empty name gives Key::None instead of
// throwing.
Key KeyFromName(std::string_view name) {
    const std::string n = Lower(name);
    for (const Named& k : kSpecialKeys)
        if (Lower(k.name) == n) return k.key;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return Offset(Key::A, n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return Offset(Key::Digit0, n[0] - '0');
    if (n.size() == 6 && n.starts_with("digit") && n[5] >= '0' && n[5] <= '9') return Offset(Key::Digit0, n[5] - '0');
    if (n.size() == 7 && n.starts_with("numpad") && n[6] >= '0' && n[6] <= '9') return Offset(Key::Numpad0, n[6] - '0');
    // At most two digits remain, so stoi cannot overflow. "f5" gives F1 + 4, "f0" and "f13" fall
    // through to Key::None, and a lone "f" was already taken as the letter.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        const std::string digits = n.substr(1);
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const int f = std::stoi(digits);
            if (f >= 1 && f <= 12) return Offset(Key::F1, f - 1);
        }
    }
    return Key::None;
}

// The names it builds are read back by KeyFromName as the same key. Function keys count from 1,
// hence the + 1, while digits and numpad keys count from 0.
std::string KeyName(Key key) {
    for (const Named& k : kSpecialKeys)
        if (k.key == key) return k.name;
    const int v = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('a' + v - static_cast<int>(Key::A)));
    if (key >= Key::Digit0 && key <= Key::Digit9) return "digit" + std::to_string(v - static_cast<int>(Key::Digit0));
    if (key >= Key::F1 && key <= Key::F12) return "f" + std::to_string(v - static_cast<int>(Key::F1) + 1);
    if (key >= Key::Numpad0 && key <= Key::Numpad9)
        return "numpad" + std::to_string(v - static_cast<int>(Key::Numpad0));
    return "none";
}

bool ControlPath::IsButton() const {
    switch (device) {
        case DeviceKind::Keyboard: return true;
        // Every mouse control numbered from LeftButton upwards counts as a button, and likewise
        // every gamepad control from LeftTrigger. A new enumerator must go on the right side of
        // that border.
        case DeviceKind::Mouse: return control >= static_cast<std::uint8_t>(MouseControl::LeftButton);
        case DeviceKind::Gamepad: return control >= static_cast<std::uint8_t>(GamepadControl::LeftTrigger);
        case DeviceKind::Touchscreen: return control == static_cast<std::uint8_t>(TouchControl::Press);
        case DeviceKind::Pointer: return control == static_cast<std::uint8_t>(PointerControl::Press);
    }
    return false;
}

ControlPath ParseControlPath(std::string_view path) {
    auto fail = [&]() -> ControlPath {
        throw std::invalid_argument("input: unknown control path \"" + std::string(path) + "\"");
    };
    if (path.size() < 3 || path.front() != '<') return fail();
    const auto close = path.find('>');
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return fail();
    // In "<Keyboard>/space" the bracket closes at 9, so the device is the 8 characters from 1 and
    // the control starts at 11. A path that ends after the slash leaves an empty control, which
    // each device below refuses.
    const std::string device = Lower(path.substr(1, close - 1));
    const std::string control = Lower(path.substr(close + 2));
    // An index of -1 means that the path names no numbered touch.
    auto make = [](DeviceKind d, auto c, int index = -1) {
        return ControlPath{d, static_cast<std::uint8_t>(c), index};
    };
    if (device == "keyboard") {
        const Key key = KeyFromName(control);
        if (key == Key::None) return fail();
        return make(DeviceKind::Keyboard, key);
    }
    if (device == "mouse") {
        // The names must be written in lower case here, since the control was lowered before the
        // comparison. "press" is a second name for the left button.
        static const std::pair<const char*, MouseControl> names[] = {
            {"position", MouseControl::Position},       {"delta", MouseControl::Delta},
            {"scroll", MouseControl::Scroll},           {"leftbutton", MouseControl::LeftButton},
            {"rightbutton", MouseControl::RightButton}, {"middlebutton", MouseControl::MiddleButton},
            {"press", MouseControl::LeftButton},
        };
        for (auto& [n, c] : names)
            if (control == n) return make(DeviceKind::Mouse, c);
        return fail();
    }
    if (device == "gamepad") {
        static const std::pair<const char*, GamepadControl> names[] = {
            {"leftstick", GamepadControl::LeftStick},
            {"rightstick", GamepadControl::RightStick},
            {"dpad", GamepadControl::Dpad},
            {"lefttrigger", GamepadControl::LeftTrigger},
            {"righttrigger", GamepadControl::RightTrigger},
            {"buttonsouth", GamepadControl::ButtonSouth},
            {"buttoneast", GamepadControl::ButtonEast},
            {"buttonwest", GamepadControl::ButtonWest},
            {"buttonnorth", GamepadControl::ButtonNorth},
            {"leftshoulder", GamepadControl::LeftShoulder},
            {"rightshoulder", GamepadControl::RightShoulder},
            {"start", GamepadControl::Start},
            {"select", GamepadControl::Select},
            {"leftstickpress", GamepadControl::LeftStickPress},
            {"rightstickpress", GamepadControl::RightStickPress},
        };
        for (auto& [n, c] : names)
            if (control == n) return make(DeviceKind::Gamepad, c);
        return fail();
    }
    // Shared by touchscreen and pointer paths. Pointer paths store these TouchControl numbers too,
    // so PointerControl has to use the same values.
    auto touchPart = [&](std::string_view part) -> int {
        if (part == "position") return static_cast<int>(TouchControl::Position);
        if (part == "delta") return static_cast<int>(TouchControl::Delta);
        if (part == "press") return static_cast<int>(TouchControl::Press);
        return -1;
    };
    if (device == "touchscreen") {
        int index = -1;
        std::string_view part = control;
        if (part.starts_with("primarytouch/")) {
            // 13 is the length of "primarytouch/". The index stays -1, the same as for a path with
            // no touch prefix.
            part.remove_prefix(13);
        } else if (part.starts_with("touch")) {
            const auto slash = part.find('/');
            // Accepts exactly one digit: "touch3/position" has its slash at 6 and gives index 3,
            // while "touch10/position" has it at 7 and fails. Testing the slash first guarantees
            // that part[5] exists.
            if (slash == std::string_view::npos || slash != 6 || part[5] < '0' || part[5] > '9') return fail();
            index = part[5] - '0';
            part.remove_prefix(slash + 1);
        }
        const int c = touchPart(part);
        if (c < 0) return fail();
        return make(DeviceKind::Touchscreen, c, index);
    }
    if (device == "pointer") {
        const int c = touchPart(control);
        if (c < 0) return fail();
        return make(DeviceKind::Pointer, c);
    }
    return fail();
}

bool Keyboard::AnyKeyPressed() const {
    return std::any_of(keys_.now.begin(), keys_.now.end(), [](bool b) { return b; });
}

// Matches a touch in any phase, including one that is over. The pointer refers into touches_, and
// null means no match.
const Touch* Touchscreen::FindTouch(int touchId) const {
    for (const Touch& t : touches_)
        if (t.touchId == touchId) return &t;
    return nullptr;
}

const Touch* Touchscreen::FindFinger(int fingerIndex) const {
    for (const Touch& t : touches_)
        if (t.fingerIndex == fingerIndex) return &t;
    return nullptr;
}

// Unlike FindTouch, skips touches that are no longer in progress, so an id that is used again does
// not match the finished touch.
Touch* Touchscreen::Find(int touchId) {
    for (Touch& t : touches_)
        if (t.touchId == touchId && t.IsInProgress()) return &t;
    return nullptr;
}

}  // namespace engine
