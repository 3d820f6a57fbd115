object Form1: TForm1
  Left = 265
  Top = 314
  Width = 696
  Height = 480
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 112
    Top = 16
    Width = 357
    Height = 488
    AutoSize = True
    Picture.EmbeddedFile = 'pictures/data/source.bmp'
  end
  object Image2: TImage
    Left = 507
    Top = 16
    Width = 357
    Height = 488
    AutoSize = True
    Picture.EmbeddedFile = 'pictures/data/target.bmp'
  end
  object Button1: TButton
    Left = 448
    Top = 544
    Width = 105
    Height = 41
    Caption = 'Button1'
    TabOrder = 0
    OnClick = Button1Click
  end
end
