// The shape of a sprite without its faint shadow, filled with its tint.
void main() {
    result = smoothstep(0.45, 0.95, texture(_MainTex, uv).a) * tint;
}
