// Lights a sprite up with lamp light: as it is at 0, dazzling at 1.
uniform float _Brightness;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    // Mostly a gain, which keeps the drawing's contrast where an added light alone would wash it out.
    vec3 light = color.rgb * 0.9 + color.a * vec3(0.34, 0.28, 0.14);
    result = vec4(min(color.rgb + light * _Brightness, color.a), color.a);
}
