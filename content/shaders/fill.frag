uniform vec4 _Color;

void main() {
    result = vec4(_Color.rgb, 1.0) * _Color.a;
}
