#version 300 es
// Depth only: the shadow map and the depth textures.
precision mediump float;

out vec4 o_Color;

void main() { o_Color = vec4(gl_FragCoord.z); }
