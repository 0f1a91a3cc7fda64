/** @file
 * The handle types of Celvo. A handle ending in A belongs to the functions that take narrow text, one ending in W to
 * those that take wide text. In C a handle is opaque; in C++ it is a pointer to the interface class of celvo.hpp.
 */
#ifndef CELVO_HANDLES_H
#define CELVO_HANDLES_H

/** Marks a function that the shared library exports. */
#if defined(__GNUC__)
#define CELVO_API __attribute__((visibility("default")))
#else
#define CELVO_API
#endif

#ifdef __cplusplus

namespace celvo {
template <class Ch>
class IBookT;
template <class Ch>
class ISheetT;
template <class Ch>
class IFormatT;
template <class Ch>
class IFontT;
template <class Ch>
class IRichStringT;
template <class Ch>
class IAutoFilterT;
template <class Ch>
class IFilterColumnT;
template <class Ch>
class IConditionalFormatT;
template <class Ch>
class IConditionalFormattingT;
template <class Ch>
class IFormControlT;
}  // namespace celvo

typedef celvo::IBookT<char>* cvBookA;
typedef celvo::IBookT<wchar_t>* cvBookW;
typedef celvo::ISheetT<char>* cvSheetA;
typedef celvo::ISheetT<wchar_t>* cvSheetW;
typedef celvo::IFormatT<char>* cvFormatA;
typedef celvo::IFormatT<wchar_t>* cvFormatW;
typedef celvo::IFontT<char>* cvFontA;
typedef celvo::IFontT<wchar_t>* cvFontW;
typedef celvo::IRichStringT<char>* cvRichStringA;
typedef celvo::IRichStringT<wchar_t>* cvRichStringW;
typedef celvo::IAutoFilterT<char>* cvAutoFilterA;
typedef celvo::IAutoFilterT<wchar_t>* cvAutoFilterW;
typedef celvo::IFilterColumnT<char>* cvFilterColumnA;
typedef celvo::IFilterColumnT<wchar_t>* cvFilterColumnW;
typedef celvo::IConditionalFormatT<char>* cvConditionalFormatA;
typedef celvo::IConditionalFormatT<wchar_t>* cvConditionalFormatW;
typedef celvo::IConditionalFormattingT<char>* cvConditionalFormattingA;
typedef celvo::IConditionalFormattingT<wchar_t>* cvConditionalFormattingW;
typedef celvo::IFormControlT<char>* cvFormControlA;
typedef celvo::IFormControlT<wchar_t>* cvFormControlW;

#else

typedef struct cvBookObjectA* cvBookA;
typedef struct cvBookObjectW* cvBookW;
typedef struct cvSheetObjectA* cvSheetA;
typedef struct cvSheetObjectW* cvSheetW;
typedef struct cvFormatObjectA* cvFormatA;
typedef struct cvFormatObjectW* cvFormatW;
typedef struct cvFontObjectA* cvFontA;
typedef struct cvFontObjectW* cvFontW;
typedef struct cvRichStringObjectA* cvRichStringA;
typedef struct cvRichStringObjectW* cvRichStringW;
typedef struct cvAutoFilterObjectA* cvAutoFilterA;
typedef struct cvAutoFilterObjectW* cvAutoFilterW;
typedef struct cvFilterColumnObjectA* cvFilterColumnA;
typedef struct cvFilterColumnObjectW* cvFilterColumnW;
typedef struct cvConditionalFormatObjectA* cvConditionalFormatA;
typedef struct cvConditionalFormatObjectW* cvConditionalFormatW;
typedef struct cvConditionalFormattingObjectA* cvConditionalFormattingA;
typedef struct cvConditionalFormattingObjectW* cvConditionalFormattingW;
typedef struct cvFormControlObjectA* cvFormControlA;
typedef struct cvFormControlObjectW* cvFormControlW;

#endif

#endif
