#version 300 es
layout(location = 0) in vec3 a_Position;

uniform mat4 u_ViewProjection;
uniform mat4 u_View;

out vec3 v_ViewPosition;

void main() {
  v_ViewPosition = (u_View * vec4(a_Position, 1.0)).xyz;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
