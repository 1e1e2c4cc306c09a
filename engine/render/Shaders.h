/*
 * Holds the GLSL sources as string pieces for the lit, flat and depth-only programs. Both fragment
 * bodies call FogAmount, which neither defines, so a full fragment shader is the head, then
 * kFogFunction, then the body. The head has to come first because it carries the #version line,
 * and the fog piece has none. Vertex attributes are bound by fixed location, and location 1 is a
 * normal in the lit program but a colour in the flat one, so their vertex layouts are not
 * interchangeable.
 */
#pragma once
// The renderer's GLSL 3.30 programs: lit meshes, unlit vertex lists, and the
// depth-only pass of the sun's shadow map.
namespace engine::render::shaders {

// Returns the fog's share of the final colour, from 0 to 1. Linear fog from 10 to 30 gives 0.25 at
// distance 15; with no span it becomes a step at the end distance, which avoids dividing by zero.
// With density 0.1, both exponential modes give about 0.63 at distance 10, but at 20 the plain one
// gives 0.86 and the squared one 0.98.
inline constexpr const char* kFogFunction = R"(
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // density, start, end
float FogAmount(float d) {
    if (uFogMode == 1) {
        float span = uFogParams.z - uFogParams.y;
        return span <= 0.0 ? (d >= uFogParams.z ? 1.0 : 0.0) : clamp((d - uFogParams.y) / span, 0.0, 1.0);
    }
    if (uFogMode == 2) return clamp(1.0 - exp(-uFogParams.x * d), 0.0, 1.0);
    if (uFogMode == 3) { float f = uFogParams.x * d; return clamp(1.0 - exp(-f * f), 0.0, 1.0); }
    return 0.0;
}
)";

// Lighting is done in world space, so position and normal are passed on before projection. The
// normal has its own matrix and is not unit length here; the fragment stage normalizes it after
// interpolation.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV;
    gl_Position = uViewProj * world;
}
)";

// The array sizes bound the counts: uLightCount must not exceed 4, nor uLocalCount 8. In
// uLocalCone the outer cosine must be less than the inner one, for point lights too, since
// smoothstep is undefined otherwise.
inline constexpr const char* kLitFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uAmbientMode;  // 0 flat, 1 sky / equator / ground
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec3 uLightDirection[4];  // towards the light
uniform vec3 uLightColor[4];
// Point and spot lights near the camera; a point light's cone cosines are
// below -1, so every direction is inside.
uniform int uLocalCount;
uniform vec3 uLocalPosition[8];
uniform vec3 uLocalColor[8];
uniform float uLocalRange[8];
uniform vec3 uLocalDirection[8];  // where a spot light points
uniform vec2 uLocalCone[8];       // cosines of the outer and inner half angles
uniform vec3 uCameraPosition;
// The sun (light 0) casts shadows when uShadowOn is 1.
uniform int uShadowOn;
uniform mat4 uShadowMatrix;  // world to the shadow map's [0, 1] box
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
)";

// Sums ambient, directional and local light, multiplies the base colour by it, then mixes in fog;
// alpha stays that of the base. Points outside the shadow box count as lit. Inside it nine depth
// comparisons are averaged: with 6 of 9 passing and strength 0.8, the sun keeps 1 - 0.8 * (1 -
// 6/9), about 0.73. A local light at half its range has f = 0.75 and so gives 0.5625 of its
// colour, before cone and angle.
inline constexpr const char* kLitFragmentBody = R"(
void main() {
    vec4 base = uColor * texture(uTexture, vUV);
    vec3 toCamera = uCameraPosition - vWorld;
    vec3 n = normalize(vNormal);
    // Shapes of unknown winding: light the side that faces the camera.
    if (dot(n, toCamera) < 0.0) n = -n;
    vec3 ambient = uAmbientSky;
    if (uAmbientMode == 1)
        ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    vec3 light = ambient;
    for (int i = 0; i < uLightCount; ++i) {
        float lit = max(dot(n, uLightDirection[i]), 0.0);
        if (i == 0 && uShadowOn == 1 && lit > 0.0) {
            vec4 p = uShadowMatrix * vec4(vWorld, 1.0);
            if (all(greaterThanEqual(p.xyz, vec3(0.0))) && all(lessThanEqual(p.xyz, vec3(1.0)))) {
                // Steeper surfaces need a larger offset against self-shadowing.
                float bias = mix(0.0015, 0.0004, lit);
                float seen = 0.0;
                vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        seen += texture(uShadowMap, vec3(p.xy + vec2(dx, dy) * texel, p.z - bias));
                lit *= 1.0 - uShadowStrength * (1.0 - seen / 9.0);
            }
        }
        light += uLightColor[i] * lit;
    }
    for (int i = 0; i < uLocalCount; ++i) {
        vec3 toLight = uLocalPosition[i] - vWorld;
        float d = length(toLight);
        if (d >= uLocalRange[i]) continue;
        vec3 l = toLight / max(d, 1e-4);
        // Falls smoothly to nothing at the range.
        float f = 1.0 - (d * d) / (uLocalRange[i] * uLocalRange[i]);
        float cone = smoothstep(uLocalCone[i].x, uLocalCone[i].y, dot(-l, uLocalDirection[i]));
        light += uLocalColor[i] * (f * f * cone * max(dot(n, l), 0.0));
    }
    vec3 rgb = base.rgb * light;
    rgb = mix(rgb, uFogColor.rgb, FogAmount(length(toCamera)));
    fragColor = vec4(rgb, base.a);
}
)";

// Takes its position from location 0 like the lit program, so the same mesh data can feed both.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the depth value is written without any fragment output.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// There is no model matrix: positions must already be in the space uViewProj expects.
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec2 vUV;
out float vDistance;
void main() {
    vColor = aColor;
    vUV = aUV;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kFlatFragmentHead = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
in float vDistance;
out vec4 fragColor;
uniform int uMode;  // 0 colour, 1 texture, 2 glyph coverage, 3 round sprite
uniform sampler2D uTexture;
)";

// The round sprite keeps full alpha out to 0.6 of its radius and fades to none at the edge, with
// half left at 0.8. Discarding empty fragments keeps them from writing depth as well as colour.
inline constexpr const char* kFlatFragmentBody = R"(
void main() {
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTexture, vUV);
    else if (uMode == 2) c.a *= texture(uTexture, vUV).r;
    else if (uMode == 3) c.a *= 1.0 - smoothstep(0.6, 1.0, length(vUV * 2.0 - 1.0));
    if (c.a <= 0.0) discard;
    c.rgb = mix(c.rgb, uFogColor.rgb, FogAmount(vDistance));
    fragColor = c;
}
)";

}  // namespace engine::render::shaders
