#pragma once

#include "voice/XVWebPage.h"

#include <QObject>

// Makes the AI page's views on Qt WebEngine.
class XVWebEnginePagePlugin final : public QObject, public XVWebPagePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID XVWebPagePlugin_iid)
    Q_INTERFACES(XVWebPagePlugin)
public:
    XVWebPage *createPage(const QStringList &scriptMessageNames, QWidget *parent) override;
};
