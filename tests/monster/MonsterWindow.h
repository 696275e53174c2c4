// A real game window drawing with the package's art, monster 1 loaded: the ground for
// tests that draw the monster screen and read it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "GameGlobals.h"
#include "GameObjects.h"
#include "GraphicsDriver.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterCloud.h"

class MonsterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test program is not the game: point the paths at the game's package.
        snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
        snprintf(KMiscTools::currentFilePath, sizeof KMiscTools::currentFilePath, "%s/..", ZIMZAM_PACKAGE_DIR);
        KMiscTools::setFileSource(true);
        gameWindow = new KWindow();
        ASSERT_TRUE(KWindow::createGameWindow(640, 480, 16, true, "Zimzam"));
        testsupport::keepGraphicsDriverLoaded();
        KWindow::_maxFrameTime = 0;
        resetMonsters();
        currentAlien = 1;
        loadMonster(currentAlien);
    }

    void TearDown() override {
        deleteAndClear(surf_monster);
        deleteAndClear(surf_cloud);
        deleteAndClear(gameWindow);
    }
};
