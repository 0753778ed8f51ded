// Lights a sprite up with lamp light: as it is at 0, nearly white at 1.
uniform float _Brightness;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec3 headroom = color.a - color.rgb;
    result = vec4(color.rgb + headroom * vec3(0.9, 0.8, 0.55) * _Brightness, color.a);
}
