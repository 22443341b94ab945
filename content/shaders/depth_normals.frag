#version 300 es
// View-space normal in red and green (z follows from them), depth in blue and alpha.
precision highp float;

in vec3 v_ViewPosition;
out vec4 o_Color;

void main() {
  vec3 normal = normalize(cross(dFdy(v_ViewPosition), dFdx(v_ViewPosition)));
  float depth = clamp(v_ViewPosition.z / 100.0, 0.0, 1.0);
  float high = floor(depth * 255.0) / 255.0;
  o_Color = vec4(normal.xy * 0.5 + 0.5, high, (depth - high) * 255.0);
}
