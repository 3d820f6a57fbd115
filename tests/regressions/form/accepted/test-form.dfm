object TestForm: TTestForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Test'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Image1: TImage
    Left = 5
    Top = 6
    Width = 50
    Height = 60
    AutoSize = True
    Picture.Data = {
      07544269746D61704E000000424D4E0000000000000036000000280000000300
      0000FEFFFFFF010018000000000018000000C40E0000C40E0000000000000000
      0000000000280D46501A8C000000075A1E2F67645774AA000000
    }
  end
  object Button1: TButton
    Left = 70
    Top = 100
    Width = 80
    Height = 30
    Caption = '&Go'
    TabOrder = 0
    OnClick = Button1Click
  end
end
