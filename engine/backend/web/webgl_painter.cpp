/*
 * Turns the quads of a draw list into one buffer of clip-space triangles and draws them with a
 * single call. The constructor builds the program and the vertex layout; Paint refills vertices_
 * through AddQuad, uploads it and draws. Projection happens on the CPU in ToClip, so the shaders
 * just pass position and colour on. Vertices carry no depth, so the list's order decides what
 * covers what.
 */
#include "engine/backend/web/webgl_painter.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// The version line must be the very first text of a GLSL ES 3.00 source, so not even a line break
// may come between the opening parenthesis and it.
constexpr const char* kVertexShader = R"(#version 300 es
in vec2 position;
in vec4 color;
out vec4 shade;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    shade = color;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error(std::string{"WebGlPainter : a shader does not compile: "} + message.data());
    }
    return shader;
}

// A point of the item's space in clip space: screen pixels from the bottom-left corner, or world
// units through the item's view. None behind the eye.
bool ToClip(const DrawList& list, const DrawItem& item, Vector3 point, Vector2& clip) {
    // Pixels map to the range -1 to 1: on a screen 1080 wide, x = 270 gives 270 / 1080 * 2 - 1 =
    // -0.5. The division is in floats, so a zero size does not trap and the return value rejects
    // the point.
    if (item.space == DrawSpace::Screen) {
        clip = {point.x / static_cast<float>(list.screenWidth) * 2 - 1,
                point.y / static_cast<float>(list.screenHeight) * 2 - 1};
        return list.screenWidth > 0 && list.screenHeight > 0;
    }
    if (item.view >= list.views.size()) {
        return false;
    }
    // The matrix is stored by columns, with the translation in m[12] to m[15]. The z row is left
    // out, as nothing here uses depth.
    const std::array<float, 16>& m = list.views[item.view].viewProjection;
    const float x = m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12];
    const float y = m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13];
    const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    if (w <= 0) {
        return false;
    }
    clip = {x / w, y / w};
    return true;
}

}  // namespace

WebGlPainter::WebGlPainter() {
    program_ = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at link time, so they are bound before glLinkProgram; they match the
    // attribute indices 0 and 1 set up below.
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "color");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // 24 bytes per vertex: two floats of position, then four of colour from byte 8.
    constexpr GLsizei kStride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
}

WebGlPainter::~WebGlPainter() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

// All four corners are projected before any vertex is added, so a rejected corner drops the whole
// quad and never leaves half of one in vertices_.
void WebGlPainter::AddQuad(const DrawList& list, const DrawItem& item, const QuadDraw& quad) {
    std::array<Vector2, 4> clip;
    for (size_t i = 0; i < clip.size(); ++i) {
        if (!ToClip(list, item, quad.corners[i], clip[i])) {
            return;
        }
    }
    // Triangles 0-1-2 and 0-2-3 share the diagonal from corner 0 to corner 2, which fills the quad
    // when its corners run round the outline. Each quad adds 6 vertices, or 36 floats.
    for (const size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        vertices_.insert(vertices_.end(), {clip[corner].x, clip[corner].y, item.color.r,
                                           item.color.g, item.color.b, item.color.a});
    }
}

void WebGlPainter::Paint(const DrawList& list) {
    vertices_.clear();
    for (const DrawItem& item : list.items) {
        if (const auto* quad = std::get_if<QuadDraw>(&item.shape); quad && item.color.a > 0) {
            AddQuad(list, item, *quad);
        }
    }
    glViewport(0, 0, list.screenWidth, list.screenHeight);
    glClearColor(background_.r, background_.g, background_.b, background_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 6));
}

}  // namespace pawpair::engine
