/*
 * Fills the raw design lists from the tables, either all at once in the constructor or one at a
 * time through the reread methods. The work of reading is left to JsonLoader, which is created for
 * a region and passed the list to fill. Nothing here links rows of different lists to each other.
 */
#include "design/PBConf.h"

#include "design/JsonLoader.h"

// The region is kept because the rereads below use it after this loader is gone. version is not
// set by the read and stays 0.
PBConf::PBConf(int32_t region) : gameRegion(region) {
    const JsonLoader loader(region);
    loader.loadPeople(peoples);
    loader.loadUnlock(unlocks);
    loader.loadAchievement(achievements);
    loader.loadDailyTask(dailyTasks);
    loader.loadMainTask(mainTasks);
    loader.loadCities(allCities);
    loader.loadFoods(allFoods);
    loader.loadRoutes(allRoutes);
    loader.loadAirPlanes(allAirPlanes);
    loader.loadObjects(allObjects);
    loader.loadObjectLevels(allObjectLevels);
    loader.loadReviews(allReviews);
    loader.loadCompanyLevels(allCompanyLevels);
    loader.loadRandomNames(names);
    loader.loadScenario(plots);
    loader.loadNBGuideDetails(nbGuideDetails);
    loader.loadNPCDialog(allNPCDialog);
    loader.loadSkills(skills);
    // Checks the table without filling a list; PBConf has no member for help rows.
    loader.CheckUIHelp();
}

// Each reread makes a new loader from the present gameRegion, so changing that field first changes
// the region read for. A set built with NoRead has region 0 until it is assigned. Only the named
// list is passed on; the others keep their rows from the earlier read.
void PBConf::CreatePeople() { JsonLoader(gameRegion).loadPeople(peoples); }
void PBConf::LoadUnlock() { JsonLoader(gameRegion).loadUnlock(unlocks); }
void PBConf::CreateAchievement() { JsonLoader(gameRegion).loadAchievement(achievements); }
void PBConf::CreateDailyTask() { JsonLoader(gameRegion).loadDailyTask(dailyTasks); }
void PBConf::CreateMainTask() { JsonLoader(gameRegion).loadMainTask(mainTasks); }
void PBConf::CretateCities() { JsonLoader(gameRegion).loadCities(allCities); }
void PBConf::CretateFoods() { JsonLoader(gameRegion).loadFoods(allFoods); }
void PBConf::CreateRoutes() { JsonLoader(gameRegion).loadRoutes(allRoutes); }
void PBConf::CreateAirPlanes() { JsonLoader(gameRegion).loadAirPlanes(allAirPlanes); }
void PBConf::CreateObjects() { JsonLoader(gameRegion).loadObjects(allObjects); }
void PBConf::CreateObjectLevels() { JsonLoader(gameRegion).loadObjectLevels(allObjectLevels); }
void PBConf::CretateReviews() { JsonLoader(gameRegion).loadReviews(allReviews); }
void PBConf::CreateCompanyLevels() { JsonLoader(gameRegion).loadCompanyLevels(allCompanyLevels); }
void PBConf::CreateNames() { JsonLoader(gameRegion).loadRandomNames(names); }
void PBConf::CreateScenario() { JsonLoader(gameRegion).loadScenario(plots); }
void PBConf::CreateNBGuideDetails() { JsonLoader(gameRegion).loadNBGuideDetails(nbGuideDetails); }
void PBConf::CreateNPCDialog() { JsonLoader(gameRegion).loadNPCDialog(allNPCDialog); }
void PBConf::CreateSkills() { JsonLoader(gameRegion).loadSkills(skills); }
