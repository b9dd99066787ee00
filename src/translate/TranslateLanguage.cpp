#include "translate/TranslateLanguage.h"

#include <QStringList>

namespace {

// Index = language value. Built once, on first use (static initialisation is thread-safe).
const QStringList &displayNames()
{
    static const QStringList names{
        QStringLiteral("自动"),                // 0
        QStringLiteral("中文简体"),            // 1
        QStringLiteral("中文繁体"),            // 2
        QStringLiteral("粤语"),                // 3
        QStringLiteral("文言文"),              // 4
        QStringLiteral("英语"),                // 5
        QStringLiteral("日语"),                // 6
        QStringLiteral("韩语"),                // 7
        QStringLiteral("法语"),                // 8
        QStringLiteral("西班牙语"),            // 9
        QStringLiteral("泰语"),                // 10
        QStringLiteral("阿拉伯语"),            // 11
        QStringLiteral("俄语"),                // 12
        QStringLiteral("葡萄牙语"),            // 13
        QStringLiteral("德语"),                // 14
        QStringLiteral("意大利语"),            // 15
        QStringLiteral("希腊语"),              // 16
        QStringLiteral("荷兰语"),              // 17
        QStringLiteral("波兰语"),              // 18
        QStringLiteral("保加利亚语"),          // 19
        QStringLiteral("爱沙尼亚语"),          // 20
        QStringLiteral("丹麦语"),              // 21
        QStringLiteral("芬兰语"),              // 22
        QStringLiteral("捷克语"),              // 23
        QStringLiteral("罗马尼亚语"),          // 24
        QStringLiteral("斯洛文尼亚语"),        // 25
        QStringLiteral("瑞典语"),              // 26
        QStringLiteral("匈牙利语"),            // 27
        QStringLiteral("越南语"),              // 28
        QStringLiteral("印尼语"),              // 29
        QStringLiteral("南非语"),              // 30
        QStringLiteral("波斯尼亚语"),          // 31
        QStringLiteral("加泰隆语"),            // 32
        QStringLiteral("克罗地亚语"),          // 33
        QStringLiteral("斐济语"),              // 34
        QStringLiteral("海地克里奥尔语"),      // 35
        QStringLiteral("希伯来语"),            // 36
        QStringLiteral("印地语"),              // 37
        QStringLiteral("白苗语"),              // 38
        QStringLiteral("斯瓦希里语"),          // 39
        QStringLiteral("克林贡语"),            // 40
        QStringLiteral("拉脱维亚语"),          // 41
        QStringLiteral("立陶宛语"),            // 42
        QStringLiteral("马来语"),              // 43
        QStringLiteral("马耳他语"),            // 44
        QStringLiteral("挪威语"),              // 45
        QStringLiteral("波斯语"),              // 46
        QStringLiteral("克雷塔罗奥托米语"),    // 47
        QStringLiteral("塞尔维亚语-西里尔文"), // 48
        QStringLiteral("塞尔维亚语-拉丁文"),   // 49
        QStringLiteral("斯洛伐克语"),          // 50
        QStringLiteral("塔希提语"),            // 51
        QStringLiteral("汤加语"),              // 52
        QStringLiteral("土耳其语"),            // 53
        QStringLiteral("乌克兰语"),            // 54
        QStringLiteral("乌尔都语"),            // 55
        QStringLiteral("威尔士语"),            // 56
        QStringLiteral("尤卡坦玛雅语"),        // 57
        QStringLiteral("阿尔巴尼亚语"),        // 58
        QStringLiteral("阿姆哈拉语"),          // 59
        QStringLiteral("亚美尼亚语"),          // 60
        QStringLiteral("阿塞拜疆语"),          // 61
        QStringLiteral("孟加拉语"),            // 62
        QStringLiteral("巴斯克语"),            // 63
        QStringLiteral("白俄罗斯语"),          // 64
        QStringLiteral("宿务语"),              // 65
        QStringLiteral("科西嘉语"),            // 66
        QStringLiteral("世界语"),              // 67
        QStringLiteral("菲律宾语"),            // 68
        QStringLiteral("弗里西语"),            // 69
        QStringLiteral("加利西亚语"),          // 70
        QStringLiteral("格鲁吉亚语"),          // 71
        QStringLiteral("古吉拉特语"),          // 72
        QStringLiteral("豪萨语"),              // 73
        QStringLiteral("夏威夷语"),            // 74
        QStringLiteral("冰岛语"),              // 75
        QStringLiteral("伊博语"),              // 76
        QStringLiteral("爱尔兰语"),            // 77
        QStringLiteral("爪哇语"),              // 78
        QStringLiteral("卡纳达语"),            // 79
        QStringLiteral("哈萨克语"),            // 80
        QStringLiteral("高棉语"),              // 81
        QStringLiteral("库尔德语"),            // 82
        QStringLiteral("柯尔克孜语"),          // 83
        QStringLiteral("老挝语"),              // 84
        QStringLiteral("拉丁语"),              // 85
        QStringLiteral("卢森堡语"),            // 86
        QStringLiteral("马其顿语"),            // 87
        QStringLiteral("马尔加什语"),          // 88
        QStringLiteral("马拉雅拉姆语"),        // 89
        QStringLiteral("毛利语"),              // 90
        QStringLiteral("马拉地语"),            // 91
        QStringLiteral("蒙古语"),              // 92
        QStringLiteral("缅甸语"),              // 93
        QStringLiteral("尼泊尔语"),            // 94
        QStringLiteral("齐切瓦语"),            // 95
        QStringLiteral("普什图语"),            // 96
        QStringLiteral("旁遮普语"),            // 97
        QStringLiteral("萨摩亚语"),            // 98
        QStringLiteral("苏格兰盖尔语"),        // 99
        QStringLiteral("塞索托语"),            // 100
        QStringLiteral("修纳语"),              // 101
        QStringLiteral("信德语"),              // 102
        QStringLiteral("僧伽罗语"),            // 103
        QStringLiteral("索马里语"),            // 104
        QStringLiteral("巽他语"),              // 105
        QStringLiteral("塔吉克语"),            // 106
        QStringLiteral("泰米尔语"),            // 107
        QStringLiteral("泰卢固语"),            // 108
        QStringLiteral("乌兹别克语"),          // 109
        QStringLiteral("科萨语"),              // 110
        QStringLiteral("意第绪语"),            // 111
        QStringLiteral("约鲁巴语"),            // 112
        QStringLiteral("祖鲁语"),              // 113
        QStringLiteral("苗语"),                // 114
        QStringLiteral("塞尔维亚语"),          // 115
    };
    return names;
}

} // namespace

std::optional<QString> TranslateLanguageDisplayName(TranslateLanguage language)
{
    const QStringList &names = displayNames();
    if (language >= TranslateLanguage(names.size()))
        return std::nullopt;
    return names.at(qsizetype(language));
}
