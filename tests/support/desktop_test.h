#pragma once

#include "station/errhand.h"
#include "support/operator.h"
#include "support/station_test.h"
#include "ui/desktop/form.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// A freshly installed station with its main window, its toolbars and a user in front of it.
class DesktopTest : public testing::Test {
protected:
    DesktopTest()
    {
        station.attachContainers(impatient);
        desktop.guard().setHandler(std::bind_front(errhand, std::ref(station)));
        user.run([this] { createToolbars(context); });
    }

    /// Opens a modeless form.
    template <typename FormType, typename... Arguments>
    FormType& show(Arguments&&... arguments)
    {
        auto form = std::make_unique<FormType>(context, std::forward<Arguments>(arguments)...);
        FormType& shown = *form;
        user.run([&] { desktop.show(std::move(form)); });
        return shown;
    }

    /// A form, a toolbar or one of their members, such as "otoolbar.cmdNew".
    template <typename Widget = QWidget>
    Widget* widget(const QString& path)
    {
        return dynamic_cast<Widget*>(findMember(desktop.window(), path));
    }

    QString notice() { return desktop.window().notice(); }

    FreshInstallation home;
    FixedClock clock;
    Desktop desktop;
    Station station{home.load(), desktop, clock};
    Context context{desktop, station};
    Operator user{desktop};
};

} // namespace dolvex
