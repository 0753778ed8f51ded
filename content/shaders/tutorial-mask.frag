// Lays the shade that the mask camera drew over the screen.
uniform sampler2D _MaskTex;

void main() {
    result = texture(_MaskTex, uv);
}
