#version 300 es
// The vertex colour (the material's colour times the mesh's), unlit.
precision mediump float;

in vec4 v_Color;
out vec4 o_Color;

void main() { o_Color = v_Color; }
