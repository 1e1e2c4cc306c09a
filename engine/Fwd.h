#pragma once
// The platform layer's classes that headers elsewhere name by pointer, handle
// or reference only: include this in place of writing the declarations out.
// Grouped by the room that defines each; the class-key matches the definition.

namespace engine {

// base/
class Object;
template <class T>
class Handle;

// scene/
class Scene;
class GameObject;
class Component;
class Behaviour;
class Transform;
struct Collision;

// app/
class Engine;
class Addressables;
struct AssetReference;

// animation/
class Animator;
class AnimatorController;
struct AnimationEvent;

// physics/
class PhysicsWorld;
class Physics2DWorld;
class Collider;
class Collider2D;
struct Collision2D;
class Rigidbody;
class Rigidbody2D;
class CharacterActor;
class CharacterController;
struct ControllerColliderHit;
class CharacterInputHandler;
class CharacterStateController;
class NormalMovement;

// navigation/
class NavMeshWorld;
class NavMeshAgent;

// input/
class InputSystem;
class InputAction;
class InputActionAsset;
class InputActionMap;
struct InputBinding;
struct InputCallbackContext;
class ScriptedInput;

// audio/
class AudioClip;
class AudioSource;

// tween/
class TweenManager;

// camera/
class Camera;
class VirtualCamera;

// render-state/
class Material;
class Texture2D;
class Renderer;
class LineRenderer;
class ParticleSystem;
class Light;

// ui/
class Canvas;
class CanvasGroup;
class EventSystem;
class PointerInputModule;
class RectTransform;
struct Sprite;
class Image;
class RawImage;
class TextLabel;
class Button;
class Slider;
class Scrollbar;
class ScrollRect;
class ToggleGroup;

}  // namespace engine
