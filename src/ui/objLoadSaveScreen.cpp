#include "ui/objLoadSaveScreen.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/FileNumbers.h"
#include "core/SaveGame.h"
#include "core/objGameRecorder.h"
#include "core/objGame.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/TextUtils.h"
#include "ui/objUI.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_TextBox.h"
#include "ui/objUI_button.h"

Sprite loadSaveBackground;

namespace {

constexpr int gameScreen = ScreenId::Game;
const char* const listFileName = "gamelist.txt";
const char* const emptySlotName = "Empty SaveGame Slot";
// The slot list only needs its first twelve short lines; whatever follows is never read.
constexpr std::size_t maxListBytes = 64 * 1024;
// About four seconds.
constexpr int messageFrames = 240;

}  // namespace

std::shared_ptr<objLoadSaveScreen> objLoadSaveScreen::newScreen()
{
    auto screen = std::make_shared<objLoadSaveScreen>();
    objScreens* const self = screen.get();
    ElementList& list = screen->elementList;
    // The buttons come before the list box, which takes every click they leave.
    list.append(objUI_button::newButton(self, 242, 160, 0, 0, imgButton, saveId, N_("    Save")));
    list.append(objUI_button::newButton(self, 442, 160, 0, 0, imgButton, loadId, N_("    Load")));
    list.append(objUI_button::newButton(self, 42, 420, 0, 0, imgButton, helpId, N_("  Help")));
    list.append(objUI_button::newButton(self, 42, 470, 0, 0, imgButton, cancelId, N_("  Cancel")));
    list.append(objUI_button::newButton(self, 42, 520, 0, 0, imgButton, quitId, N_("     Quit")));
    screen->textBox = objUI_TextBox::createNew(self, 230, 105, imgTextBox);
    screen->textBox->visibility = 0;
    screen->textBox->id = nameId;
    list.append(screen->textBox);
    screen->listBox = objUI_ListBox::createNew(self, 230, 221, imgListBox, listId);
    list.append(screen->listBox);
    return screen;
}

void objLoadSaveScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    if (messageTimer > 0) {
        --messageTimer;
    }
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(returnScreen);
    }
}

void objLoadSaveScreen::render()
{
    setDrawAlpha(0.5f);
    drawSprite(loadSaveBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setFont(fontTitle);
    setDrawColor(215, 215, 215);
    drawString(_("Load/Save"), 227.0f, 39.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    if (visibility != 0) {
        renderElements(elementList);
    }
    if (messageTimer > 0) {
        setDrawColor(255, 120, 90);
        if (stringWidth(message) > 560) {
            setFont(fontSmall);
        }
        drawString(message, 230.0f, 80.0f);
        setFont(fontMain);
        setDrawColor(255, 255, 255);
    }
}

void objLoadSaveScreen::event(int id)
{
    switch (id) {
    case listId:
        // A replaced list reports too, but only a picked row opens a name for editing.
        if (listBox->changed != 0) {
            textBox->visibility = 1;
            const std::string name = listBox->getValue();
            // An empty slot's name is there to be typed over, and shown in the player's language; it is
            // saved as it stands when nothing is typed.
            if (objUI_ListBox::isEmptySlotName(name)) {
                textBox->setPlaceholder(name, objUI_ListBox::shownName(name));
            } else {
                textBox->setValue(name);
            }
        }
        break;
    case saveId:
        saveToSlot();
        break;
    case loadId:
        loadFromSlot();
        break;
    case nameId:
        if (firstFocus() == saveId) {
            saveToSlot();
        } else {
            loadFromSlot();
        }
        break;
    case cancelId:
        ui->switchScreen(returnScreen);
        break;
    case quitId:
        game->endGame();
        ui->switchScreen(ScreenId::Title);
        break;
    case helpId:
        // Help's Return and Escape come back here.
        ui->switchScreen(ScreenId::Help);
        break;
    default:
        break;
    }
}

void objLoadSaveScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objLoadSaveScreen::switchIn()
{
    if (previousScreen != ScreenId::Help) {
        returnScreen = previousScreen;
    }
    textBox->visibility = 0;
    messageTimer = 0;
    if (fileListLoaded == 0 && !loadListFile()) {
        if (listUnreadable) {
            showUnreadableList();
        } else {
            newListFile();
        }
    }
    loadSaveBackground = loadLaterSprite("space2.jpg");
}

void objLoadSaveScreen::switchOut()
{
    loadSaveBackground.reset();
}

void objLoadSaveScreen::saveData(SaveGame& save)
{
    save.volumes.music = musicVolume;
    save.volumes.sfx = sfxVolume;
    save.volumes.voice = voiceVolume;
}

void objLoadSaveScreen::loadData(const SaveGame& save)
{
    game->setMusicVolume(save.volumes.music);
    game->setSfxVolume(save.volumes.sfx);
    game->setVoiceVolume(save.volumes.voice);
}

std::string objLoadSaveScreen::slotFile(int index)
{
    return getSavePath() + "safeGame_" + std::to_string(index) + ".rgf";
}

std::vector<int> objLoadSaveScreen::levelSlotsHoldingGames()
{
    std::vector<int> taken;
    for (int n = 1; n <= levelCount; ++n) {
        if (fileExists(slotFile(n - 1))) {
            taken.push_back(n);
        }
    }
    return taken;
}

bool objLoadSaveScreen::fillWithLevelStarts()
{
    if (fileListLoaded == 0 && !loadListFile()) {
        if (listUnreadable) {
            showUnreadableList();
            return false;
        }
        listBox->setList(std::vector<std::string>(objUI_ListBox::entryCount, emptySlotName));
    }
    for (int n = 1; n <= levelCount; ++n) {
        game->startGame();
        game->switchToLevel(n);
        // As the briefing's Start leaves it: the level under way on the game screen.
        isPaused = 0;
        ui->switchScreen(gameScreen);
        if (!game->saveGame(slotFile(n - 1))) {
            return false;
        }
        listBox->dataArray[static_cast<std::size_t>(n - 1)] = "Level " + std::to_string(n);
    }
    game->endGame();
    ui->switchScreen(ScreenId::Title);
    return saveListFile();
}

void objLoadSaveScreen::newListFile()
{
    listBox->setList(std::vector<std::string>(objUI_ListBox::entryCount, emptySlotName));
    saveListFile();
}

bool objLoadSaveScreen::saveListFile()
{
    // Names that could not be read are not known, so writing the list would lose them.
    if (listUnreadable) {
        return false;
    }
    const TextFile file = openForWriting(getSavePath() + listFileName);
    if (!file) {
        return false;
    }
    for (const std::string& name : listBox->dataArray) {
        writeTextLine(file, name);
    }
    return closeFile(file);
}

bool objLoadSaveScreen::loadListFile()
{
    std::string text;
    bool whole = false;
    const std::string path = getSavePath() + listFileName;
    if (!readFileStart(path, maxListBytes, text, whole)) {
        // Only a list that is not there may be made anew; one that is there but cannot be read is kept.
        listUnreadable = fileExists(path);
        return false;
    }
    listUnreadable = false;
    // Names as the text box would take them, so an edited or damaged list still shows twelve plain rows.
    listBox->setList(parseNameList(text, objUI_ListBox::entryCount, textBox->maxLength));
    fileListLoaded = 1;
    return true;
}

void objLoadSaveScreen::saveToSlot()
{
    if (textBox->visibility == 0 || gameState != objGame::normal) {
        soundMan->playAudio(soundChannel::beeps, sndBuzz);
        return;
    }
    const int slot = listBox->index;
    // A slot that cannot be written keeps its old game and its old name; the game goes on untouched.
    if (!game->saveGame(slotFile(slot))) {
        soundMan->playAudio(soundChannel::beeps, sndBuzz);
        tell(_("Not saved: the save folder cannot be written"));
        return;
    }
    listBox->dataArray[static_cast<std::size_t>(slot)] = std::string(trimBlanks(textBox->value));
    if (!saveListFile()) {
        soundMan->playAudio(soundChannel::beeps, sndBuzz);
        tell(_("Saved, but the slot names cannot be written"));
        return;
    }
    ui->switchScreen(gameScreen);
}

void objLoadSaveScreen::loadFromSlot()
{
    if (textBox->visibility == 0) {
        soundMan->playAudio(soundChannel::beeps, sndBuzz);
        return;
    }
    if (!game->loadGame(slotFile(listBox->index))) {
        soundMan->playAudio(soundChannel::beeps, sndBuzz);
        tell(_("This slot holds no game that can be loaded"));
        return;
    }
    menGoalMet = 0;
    womenGoalMet = 0;
    soundMan->playAudio(soundChannel::music, sndMusic);
    ui->switchScreen(gameScreen);
    mothership->nextPod();
    gameState = objGame::normal;
    isPaused = 0;
    objGameRecorder::instance().levelBegins(false);
}

void objLoadSaveScreen::showUnreadableList()
{
    // Blank rows: the slots may hold games whose names are unknown, so none is shown as empty.
    listBox->setList(std::vector<std::string>(objUI_ListBox::entryCount, std::string()));
    tell(_("The slot names cannot be read: left as they are"));
    std::fprintf(stderr, "ovix: the slot list \"%s\" cannot be read; it is left as it is\n",
                 (getSavePath() + listFileName).c_str());
}

void objLoadSaveScreen::tell(const std::string& text)
{
    message = text;
    messageTimer = messageFrames;
}

namespace {

// The button a visit is for: Save while a game runs, else Load.
int visitButton()
{
    return gameState == objGame::normal ? objLoadSaveScreen::saveId : objLoadSaveScreen::loadId;
}

}  // namespace

int objLoadSaveScreen::firstFocus() const
{
    // From the title a slot is what to choose first: Return on it loads it.
    return gameState == objGame::normal ? saveId : listId;
}

int objLoadSaveScreen::focusNeighbour(int id, int key) const
{
    // Down from the name box and Up from the list's top row lead to the button of the visit.
    if ((id == nameId && key == Key::Down) || (id == listId && key == Key::Up)) {
        return visitButton();
    }
    return 0;
}

std::vector<int> objLoadSaveScreen::tabOrder() const
{
    return {nameId, saveId, loadId, listId, helpId, cancelId, quitId};
}

int objLoadSaveScreen::pressedByKey(int id)
{
    if (id != listId || textBox->visibility == 0) {
        return 0;
    }
    if (gameState != objGame::normal) {
        loadFromSlot();
        return 0;
    }
    return nameId;
}
