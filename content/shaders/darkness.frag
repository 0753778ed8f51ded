// Night over everything but a pool of lamp light.
uniform vec2 _Pos;     // the light's centre, in screen pixels
uniform float _Radius; // where the light has died away, as a share of the screen's height
uniform vec4 _Color;
uniform vec4 _LightColor;

void main() {
    vec2 fromLight = (local * _TargetSize - _Pos) / (_Radius * _TargetSize.y);
    float reach = dot(fromLight, fromLight);
    float dark = smoothstep(0.3, 1.0, reach) * _Color.a;
    // The warmth thins out as the pool grows, so nothing changes when the pass ends.
    vec3 warmth = _LightColor.rgb * _LightColor.a * max(1.0 - _Radius, 0.0);
    result = vec4(_Color.rgb * dark + warmth * max(1.0 - reach, 0.0), dark);
}
