/*
 * Copies a table row into a run-time line, keeping the text key and not the text. DialogID looks
 * the key up at each call, so a change of language shows at the next call without rebuilding the
 * lines.
 */
#include "design/ScenarioLineConfig.h"

#include "design/StringResMgr.h"
#include "design/PBScenarioConf.h"

ScenarioLineConfig::ScenarioLineConfig(const PBScenarioConf& c)
    : originalText(c.localization),
      RoleID(c.roleId),
      LeftSide(c.leftSide),
      AnimationType(c.animationType),
      ExpressionType(c.expressionType),
      DialogType(c.dialogType),
      paramType1(c.paramType1),
      paramType2(c.paramType2),
      paramType3(c.paramType3),
      relationParam(c.relationParam),
      stepID(c.serialIndex) {}

std::string ScenarioLineConfig::DialogID() const { return StringResMgr::Current().GetMutiText(originalText); }
