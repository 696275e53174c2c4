/*
 * Hands a message to the installed hook, or else shows it as an SDL box over the window whose GL
 * context is current.
 */
#include "HostMessageBox.h"

#include <SDL.h>
#include <cstdio>

static std::function<int(const char *, const char *)> messageBoxHook;

int hostMessageBox(const char *text, const char *title) {
    if (messageBoxHook) return messageBoxHook(text, title);
    SDL_Window *parent = SDL_GL_GetCurrentWindow();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, parent) != 0) {
        // Without a display, the message must still reach someone.
        fprintf(stderr, "%s: %s\n", title, text);
    }
    return 1;
}

void hostSetMessageBoxHook(std::function<int(const char *, const char *)> hook) {
    // An empty function brings the SDL box back.
    messageBoxHook = std::move(hook);
}
