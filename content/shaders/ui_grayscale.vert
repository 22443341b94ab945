#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;

uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;

out vec4 v_Color;
out vec2 v_UV;

void main() {
  v_Color = a_Color;
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
