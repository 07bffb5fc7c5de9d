#include "design/PBConf.h"

#include "design/JsonLoader.h"

PBConf::PBConf() {
    JsonLoader::loadPeople(peoples);
    JsonLoader::loadUnlock(unlocks);
    JsonLoader::loadAchievement(achievements);
    JsonLoader::loadDailyTask(dailyTasks);
    JsonLoader::loadMainTask(mainTasks);
    JsonLoader::loadCities(allCities);
    JsonLoader::loadFoods(allFoods);
    JsonLoader::loadRoutes(allRoutes);
    JsonLoader::loadAirPlanes(allAirPlanes);
    JsonLoader::loadObjects(allObjects);
    JsonLoader::loadObjectLevels(allObjectLevels);
    JsonLoader::loadReviews(allReviews);
    JsonLoader::loadCompanyLevels(allCompanyLevels);
    JsonLoader::loadRandomNames(names);
    JsonLoader::loadScenario(plots);
    JsonLoader::loadNBGuideDetails(nbGuideDetails);
    JsonLoader::loadNPCDialog(allNPCDialog);
    JsonLoader::loadSkills(skills);
}

void PBConf::CreatePeople() { JsonLoader::loadPeople(peoples); }
void PBConf::LoadUnlock() { JsonLoader::loadUnlock(unlocks); }
void PBConf::CreateAchievement() { JsonLoader::loadAchievement(achievements); }
void PBConf::CreateDailyTask() { JsonLoader::loadDailyTask(dailyTasks); }
void PBConf::CreateMainTask() { JsonLoader::loadMainTask(mainTasks); }
void PBConf::CretateCities() { JsonLoader::loadCities(allCities); }
void PBConf::CretateFoods() { JsonLoader::loadFoods(allFoods); }
void PBConf::CreateRoutes() { JsonLoader::loadRoutes(allRoutes); }
void PBConf::CreateAirPlanes() { JsonLoader::loadAirPlanes(allAirPlanes); }
void PBConf::CreateObjects() { JsonLoader::loadObjects(allObjects); }
void PBConf::CreateObjectLevels() { JsonLoader::loadObjectLevels(allObjectLevels); }
void PBConf::CretateReviews() { JsonLoader::loadReviews(allReviews); }
void PBConf::CreateCompanyLevels() { JsonLoader::loadCompanyLevels(allCompanyLevels); }
void PBConf::CreateNames() { JsonLoader::loadRandomNames(names); }
void PBConf::CreateScenario() { JsonLoader::loadScenario(plots); }
void PBConf::CreateNBGuideDetails() { JsonLoader::loadNBGuideDetails(nbGuideDetails); }
void PBConf::CreateNPCDialog() { JsonLoader::loadNPCDialog(allNPCDialog); }
void PBConf::CreateSkills() { JsonLoader::loadSkills(skills); }
