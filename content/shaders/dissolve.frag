// Burns a graphic away in patches with glowing edges: whole at 0, gone at 1.
uniform float _Dissolve;
uniform vec4 _EdgeColor;

const float EdgeWidth = 0.1;

float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 17.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    float height = 0.7 * Noise(local * 6.0) + 0.3 * Noise(local.yx * 19.0);
    float above = height - mix(-EdgeWidth, 1.0, _Dissolve);
    color.rgb = mix(_EdgeColor.rgb * color.a, color.rgb, smoothstep(0.02, EdgeWidth, above));
    result = color * smoothstep(0.0, 0.02, above);
}
