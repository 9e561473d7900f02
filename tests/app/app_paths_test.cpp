#include "app/app_paths.h"

#include <gtest/gtest.h>

TEST(AppPaths, BesideAWritableProgramNamedAfterIt)
{
    const AppPaths p = resolveAppPaths("/opt/card/card.exe", true, "/home/op/.config", "/home/op/.local/share");
    EXPECT_EQ(p.programFolder, "/opt/card/");
    EXPECT_EQ(p.settingsFile, "/opt/card/card.ini");
    EXPECT_EQ(p.queueFolder, "/opt/card/PrintQueue/");
    EXPECT_FALSE(p.installed);
    EXPECT_EQ(resolveAppPaths("/b/cardwise", true, "", "").settingsFile, "/b/cardwise.ini");
}

TEST(AppPaths, InstalledProgramUsesTheUsersFolders)
{
    const AppPaths p = resolveAppPaths("/usr/bin/cardwise", false, "/home/op/.config", "/home/op/.local/share/");
    EXPECT_EQ(p.programFolder, "/usr/bin/");
    EXPECT_EQ(p.settingsFile, "/home/op/.config/cardwise/cardwise.ini");
    EXPECT_EQ(p.queueFolder, "/home/op/.local/share/cardwise/PrintQueue/");
    EXPECT_TRUE(p.installed);
}
