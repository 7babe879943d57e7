#include "ui/objMainScreen.h"

#include "ui/objUI.h"

std::shared_ptr<objMainScreen> objMainScreen::newScreen()
{
    return std::make_shared<objMainScreen>();
}

std::shared_ptr<objMainScreen> objMainScreen::instance()
{
    return std::dynamic_pointer_cast<objMainScreen>(screens[1]);
}

bool objMainScreen::messagePanelHidden()
{
    return true;
}

void objMainScreen::render()
{
    if (visibility == 0) {
        return;
    }
    elementList.forEach([](const std::shared_ptr<objUIbase>& element) { element->render(); });
}

void objMainScreen::update()
{
    if (isActive == 0) {
        return;
    }
    elementList.forEach([](const std::shared_ptr<objUIbase>& element) { element->update(); });
}

void objMainScreen::event(int id)
{
    (void)id;
}

void objMainScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objMainScreen::switchIn()
{
}

void objMainScreen::switchOut()
{
}

void objMainScreen::saveData(const TextFile& stream)
{
    (void)stream;
}

void objMainScreen::loadData(const TextFile& stream)
{
    (void)stream;
}
