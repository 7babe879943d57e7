#include "ui/objUI.h"

#include "platform/Input.h"

std::shared_ptr<objUI> ui;

int currentScreen = 1;
int previousScreen = 1;
int cursorX = 0;
int cursorY = 0;

std::shared_ptr<objUI> objUI::Create()
{
    return std::make_shared<objUI>();
}

void objUI::update()
{
    cursorX = pointerX();
    cursorY = pointerY();
}

void objUI::render()
{
}

void objUI::switchScreen(int screen)
{
    clearInput();
    previousScreen = currentScreen;
    currentScreen = screen;
}
