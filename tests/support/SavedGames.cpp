#include "SavedGames.h"

SaveGame withAnAirPackageOnThePad(SaveGame save)
{
    save.main.air = 395.0f;
    SaveGame::Package air;
    air.pType = 0;
    air.objID = 9000;
    air.physics.mass = 5.0f;
    air.physics.posX = 90.0f;
    air.physics.posY = 520.0f;
    air.physics.oldX = 90.0f;
    air.physics.oldY = 520.3f;
    air.physics.speedY = -0.3;
    save.mothership.packages = {air};
    save.mothership.powerupAir = 1;
    save.mothership.powerupWater = 0;
    save.mothership.powerupFood = 0;
    save.mothership.powerupFuel = 0;
    return save;
}
