#pragma once

#include "core/views/base_view.h"

namespace Orvik {

class BaseIndexPropertySourceRetriever;
class IndexPropertyChangeScriptBase;

/// Makes a group of tabs share the integer that says which is selected.
class TabController : public BaseView {
public:
    bool disable = false;
    Ref<BaseIndexPropertySourceRetriever> source;
    std::vector<Ref<IndexPropertyChangeScriptBase>> tabs;

protected:
    void Register() override;

    ENGINE_TYPE(TabController, BaseView, (disable, source, tabs))
};

}  // namespace Orvik
