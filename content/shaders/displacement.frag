// Ripples a sprite like water. It reads beyond the sprite's edge, so the ripples die out towards it.
uniform sampler2D _DisplaceMaskTex; // stretched over the sprite; its red says how much each place moves
uniform vec4 _DisplaceMaskTexRect;
uniform float _DisplaceTime;        // one wave from 0 to 1
uniform float _DisplacePower;       // at 1 a place moves by up to 16 of the sprite's pixels

void main() {
    vec2 page = vec2(textureSize(_MainTex, 0));
    vec2 pixel = uv * page;
    float phase = _DisplaceTime * 6.2831853;
    vec2 wave = vec2(sin(pixel.y * 0.09 + pixel.x * 0.013 + phase), 0.5 * sin(pixel.x * 0.045 - phase));
    vec2 inside = min(min(local, 1.0 - local) * 8.0, 1.0);
    float mask = texture(_DisplaceMaskTex, _DisplaceMaskTexRect.xy + local * _DisplaceMaskTexRect.zw).r;
    result = texture(_MainTex, uv + wave * inside * mask * _DisplacePower * 16.0 / page) * tint;
}
