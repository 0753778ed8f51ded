// The outline of a sprite, filled with its tint.
void main() {
    result = texture(_MainTex, uv).a * tint;
}
