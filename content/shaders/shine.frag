// A slanted gleam that crosses a graphic from left to right as _Shine goes from 0 to 1.
uniform float _Shine;

const float HalfWidth = 0.16;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    float across = 0.7 * local.x + 0.3 * (1.0 - local.y);
    float gleam = 1.0 - smoothstep(0.0, HalfWidth, abs(across - mix(-HalfWidth, 1.0 + HalfWidth, _Shine)));
    result = vec4(color.rgb + (color.a - color.rgb) * vec3(0.9, 0.86, 0.72) * gleam, color.a);
}
