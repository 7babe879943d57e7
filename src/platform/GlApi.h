// The GL the renderer draws with: OpenGL 3.3 core through libepoxy on the desktop, WebGL 2 (OpenGL ES 3.0) in
// the browser. The shaders are written once for both; only their first lines differ.
#pragma once

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>

constexpr const char* glslVertexHeader = "#version 300 es\n";
constexpr const char* glslFragmentHeader = "#version 300 es\nprecision highp float;\n";

// The browser's context is made as WebGL 2 or not at all.
inline bool glVersionSupported()
{
    return true;
}

// OpenGL ES cannot read a texture back directly: it is read through a framebuffer of its own.
inline void readTextureTexels(GLuint texture, int width, int height, uint8_t* rgba)
{
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
}
#else
#include <epoxy/gl.h>

constexpr const char* glslVertexHeader = "#version 330 core\n";
constexpr const char* glslFragmentHeader = "#version 330 core\n";

inline bool glVersionSupported()
{
    return epoxy_gl_version() >= 33;
}

inline void readTextureTexels(GLuint texture, int /*width*/, int /*height*/, uint8_t* rgba)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}
#endif
